#pragma once
// Undo and redo of one rename, one routine for both directions: the file
// the step moved, and no other under its name, is moved back (Undo) or
// again (Redo) with the move that never replaces; its entry follows where
// the list still shows the step's folder, and is selected so that Enter
// goes on from there. A move that does not go as asked is told in the
// window, with its cause on standard error.

#include "CListBox.h"
#include "CString.h"
#include "CompanionIndex.h"
#include "EntryIdentities.h"
#include "FileIdentity.h"
#include "FolderHandle.h"
#include "MoveFile.h"
#include "MoveGroup.h"
#include "RenameHistory.h"

#include <cstddef>
#include <vector>

class CWnd;

enum class StepDirection { Undo, Redo };

class HistoryStep {
public:
    using Step = RenameStep<FolderHandle, FileIdentity>;
    using History = RenameHistory<FolderHandle, FileIdentity>;

    // The window the messages belong to, and the list with its folder, the
    // files its entries stand for and the companions that go with them.
    HistoryStep(CWnd& window, CListBox& list, const FolderHandle& listFolder, EntryIdentities& listedFiles,
                CompanionIndex& companions);

    // Takes the history's next step in direction, if it has one.
    void Take(History& history, StepDirection direction);

private:
    // A step that moved a photo's companions with its file: all of them
    // move back (again), or none.
    void TakeGroup(History& history, Step& next, StepDirection direction);
    void FollowGroup(const std::vector<GroupMember>& members, const std::vector<FileIdentity>& files,
                     std::size_t stem);
    // After a step taken: undo selects the entry it gave back, so that Enter
    // renames it again; redo moves on as the rename does.
    void SelectAfter(int index, StepDirection direction);
    // The entry that shows name for step, or -1 when the list holds none.
    int FindEntry(const Step& step, const CString& name) const;
    // The entry that shows shown for step now shows the file under name;
    // its index, or -1 when the list holds none.
    int ReplaceEntry(const Step& step, const CString& shown, const CString& name, const FileIdentity& file);
    void Report(const Step& step, const CString& from, const CString& to, const MoveResult& moved,
                StepDirection direction);

    CWnd& m_window;
    CListBox& m_list;
    const FolderHandle& m_listFolder;
    EntryIdentities& m_listedFiles;
    CompanionIndex& m_companions;
};
