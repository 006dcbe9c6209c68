#pragma once
// The main window's file list as a model: ordered bare names and at most one
// selected entry, with the list box's operations and results.

#include "CString.h"
#include "FolderEvidence.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Told about committed changes so that a view can follow.
class FileListObserver {
public:
    virtual ~FileListObserver() = default;
    virtual void BeginReset() = 0;
    virtual void EndReset() = 0;
    virtual void BeginInsert(int first, int last) = 0;
    virtual void EndInsert() = 0;
    virtual void BeginRemove(int index) = 0;
    virtual void EndRemove() = 0;
    // The entry at index holds another text; no entry moved.
    virtual void Replaced(int index) = 0;
    virtual void SelectionChanged(int index) = 0;
};

class FileList {
public:
    static constexpr int LB_ERR = -1;

    FileList() = default;
    ~FileList();
    FileList(const FileList&) = delete;
    FileList& operator=(const FileList&) = delete;

    void SetObserver(FileListObserver* observer) { m_observer = observer; }

    // Observers hear of the reset's end at the next commit, together with
    // whatever was added or appended since.
    void ResetContent();
    // Sorted add (by SortKey). Adds are gathered and placed in one batch when
    // anything else reads or changes the list (or Commit runs), so that
    // filling 100,000 names costs one sort, not 100,000 insertions; the order
    // is the same as one insertion after the last equal entry per add. The
    // entries already listed keep their order, and the selected one stays
    // selected at its new place.
    void AddString(const CString& text);
    // Index 0..count inserts there, -1 appends; never sorts. Returns the index,
    // or LB_ERR for an index out of range. An insert at the index of the entry
    // deleted just before replaces that entry: observers hear of one changed
    // entry, and the selection stays where it was. Appends in a row are
    // reported as one insertion.
    int InsertString(int index, const CString& text);
    // Returns the remaining count, or LB_ERR.
    int DeleteString(int index);
    int GetCount() const;
    // The whole entry, with the list's lean; an empty text for an index out
    // of range.
    CString GetText(int index) const;
    int GetCurSel() const;
    // Returns index, or LB_ERR (selection unchanged) when out of range.
    int SetCurSel(int index);
    // Examines start+1 .. count-1, then 0 .. start; the first entry whose sort
    // key begins with text's, so case is ignored as the sorted order ignores
    // it; or LB_ERR. Finds the entries that begin with the text by halving
    // over the keys in key order, so a text that begins no entry costs the
    // same at 1,000,000 entries as at 1,000.
    int FindString(int start, const CString& text) const;

    // Places pending adds and appends, reports a delete that no insert
    // replaced, and ends an open reset.
    void Commit() const;
    // What a view shows: the entries observers have been told of, without
    // committing.
    int CommittedCount() const { return static_cast<int>(m_entries.size()); }
    std::string_view CommittedText(int index) const;
    int CommittedSelection() const { return m_selection; }
    // A selection the user made in the view; tells no observer.
    void SetCurSelFromView(int index);

    // The legacy encoding the names listed since the last reset lean to: it
    // reads their ambiguous names, for the sort keys and for what is shown.
    // Names renamed or deleted since still count, so a walk through the
    // folder never changes how the names it has yet to reach read.
    FolderLean Lean() const { return m_evidence.Lean(); }

private:
    // An entry's text and sort key, as places in the two stores below: the
    // names live in a few large blocks rather than one allocation each, so a
    // list of 1,000,000 is emptied or dropped in one go.
    struct Entry {
        std::size_t text;
        std::size_t key;
        std::uint32_t textLength;
        std::uint32_t keyLength;
    };

    std::string_view TextOf(const Entry& entry) const;
    std::string_view KeyOf(const Entry& entry) const;
    Entry Store(std::string_view text) const;
    void SettleVacancy() const;
    void PlacePending() const;
    void PlaceAppends() const;
    void CompactIfWasteful() const;
    void CloseReset() const;
    bool RekeyIfStale() const;

    // The key order of the committed entries (m_byKey), kept up to date by
    // every change: one changed entry moves one place in it, a batch is
    // sorted in once.
    std::size_t KeySlot(std::string_view key, std::uint32_t position) const;
    void ShiftPositions(std::uint32_t from, int by) const;
    void IndexInserted(int index) const;
    void IndexErasing(int index) const;
    void IndexReplaced(std::size_t slot) const;
    void IndexAll() const;
    int FirstMatchAfter(std::size_t first, std::size_t last, int start) const;

    mutable std::vector<Entry> m_entries;
    mutable std::string m_texts;
    mutable std::string m_keys;
    // Bytes of the stores that no entry refers to any more.
    mutable std::size_t m_waste = 0;
    // Sorted adds not yet placed, their texts already in m_texts.
    mutable std::vector<Entry> m_pending;
    // Appends not yet reported; never at the same time as pending adds.
    mutable std::vector<Entry> m_appends;
    // An entry deleted but still shown: the observers hear of its removal
    // only when something else than an insert at the same index follows.
    mutable int m_vacancy = LB_ERR;
    // Observers were told of a reset whose end they have yet to hear.
    mutable bool m_resetOpen = false;
    mutable int m_selection = LB_ERR;
    mutable FolderEvidence m_evidence;
    // The lean the keys were made with; stale once a key was made with
    // another, until every key is made again.
    mutable FolderLean m_keysLean = FolderLean::None;
    mutable bool m_keysStale = false;
    // The committed entries' positions ordered by their keys, equal keys by
    // position.
    mutable std::vector<std::uint32_t> m_byKey;
    // m_byKey is 0, 1, 2, ...: the list itself stands in key order, as a
    // scan leaves it, so the entries that begin with a text are one stretch.
    mutable bool m_inKeyOrder = true;
    FileListObserver* m_observer = nullptr;
};
