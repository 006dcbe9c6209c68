/*
 * Drives FileList through scripted and random calls and checks it against list-box rules and
 * against reference results. Sorted adds wait as pending adds until GetCount, SetCurSel,
 * DeleteString or Commit commits them, and FindString already sees them. InsertString and
 * DeleteString act on exact indexes, and the selection follows its entry. Names are compared by
 * SortKey under a lean the whole list shares, and one name that only Shift_JIS reads can tip that
 * lean for every entry. The observer test logs each event with the committed count, showing that
 * only committed changes are reported and how adds, appends, replacements and resets are grouped.
 */
#include "FileList.h"

#include "TextForms.h"

#include "Encoded.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

namespace {

// Sorted adds in the order given; they wait as pending adds until a call commits them.
void Add(FileList& list, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        list.AddString(CString(name));
}

// GetCount commits pending adds first, so the bytes come back in their final order.
std::vector<std::string> Entries(const FileList& list)
{
    std::vector<std::string> entries;
    for (int i = 0; i < list.GetCount(); ++i)
        entries.push_back(list.GetText(i).Bytes());
    return entries;
}

// Each script gets a fresh list; its entries and selection are checked as well as the last call's
// result.
struct Row {
    const char* label;
    std::function<int(FileList&)> script;  // returns the result of its last call
    int result;
    std::vector<std::string> entries;
    int selection;
};

TEST(FileList, BehavesLikeTheListBox)
{
    // InsertString returns the new entry's index, DeleteString the count left, and failing calls
    // -1. Case-equal names keep their arrival order, and a later add goes after every equal entry
    // already there, as an upper-bound insertion places it.
    const Row rows[] = {
        {"sorted adds ignore case",
         [](FileList& l) { Add(l, {"b.txt", "A.txt", "c.txt"}); return l.GetCount(); },
         3, {"A.txt", "b.txt", "c.txt"}, -1},
        {"the same name twice lands adjacent",
         [](FileList& l) { Add(l, {"a.txt", "b.txt", "a.txt"}); return l.GetCount(); },
         3, {"a.txt", "a.txt", "b.txt"}, -1},
        {"case-equal names keep their add order",
         [](FileList& l) { Add(l, {"x.txt", "B.txt", "X.txt"}); return l.GetCount(); },
         3, {"B.txt", "x.txt", "X.txt"}, -1},
        {"a later add goes after the equal entries already there",
         [](FileList& l) { Add(l, {"X.txt", "a"}); l.GetCount(); Add(l, {"x.txt", "b"}); return l.GetCount(); },
         4, {"a", "b", "X.txt", "x.txt"}, -1},
        {"trail bytes sort by their bytes",
         [](FileList& l) { Add(l, {"\x83\x61", "\x83\x41", "B"}); return l.GetCount(); },
         3, {"B", "\x83\x41", "\x83\x61"}, -1},

        {"prefix search ignores case",
         [](FileList& l) { Add(l, {"b.txt", "ABC.TXT"}); return l.FindString(-1, CString("abc")); },
         0, {"ABC.TXT", "b.txt"}, -1},
        {"a text longer than the entry never matches",
         [](FileList& l) { Add(l, {"abc"}); return l.FindString(-1, CString("abc.txt")); },
         -1, {"abc"}, -1},
        {"search from 0 starts after 0",
         [](FileList& l) { Add(l, {"a1", "a2"}); return l.FindString(0, CString("a")); },
         1, {"a1", "a2"}, -1},
        {"search from 0 comes back to 0 last",
         [](FileList& l) { Add(l, {"a1", "b1"}); return l.FindString(0, CString("a")); },
         0, {"a1", "b1"}, -1},
        {"search from the last entry wraps to the top",
         [](FileList& l) { Add(l, {"a1", "a2", "b"}); return l.FindString(2, CString("A")); },
         0, {"a1", "a2", "b"}, -1},
        {"empty text matches the next entry",
         [](FileList& l) { Add(l, {"a", "b"}); return l.FindString(0, CString("")); },
         1, {"a", "b"}, -1},
        {"search in an empty list",
         [](FileList& l) { return l.FindString(-1, CString("")); },
         -1, {}, -1},
        {"search does not fold a trail byte",
         [](FileList& l) { Add(l, {"\x83\x61" "1"}); return l.FindString(-1, CString("\x83\x41")); },
         -1, {"\x83\x61" "1"}, -1},
        {"a typed ソ finds a name in Shift_JIS bytes",
         [](FileList& l) { Add(l, {"a", "\x83\x5C\x83\x74\x83\x67.txt"}); return l.FindString(-1, CString(u8"ソ")); },
         1, {"a", "\x83\x5C\x83\x74\x83\x67.txt"}, -1},
        {"search sees pending adds",
         [](FileList& l) { Add(l, {"b"}); l.GetCount(); Add(l, {"a"}); return l.FindString(-1, CString("a")); },
         0, {"a", "b"}, -1},

        {"SetCurSel(count) fails and keeps the selection",
         [](FileList& l) { Add(l, {"a", "b"}); l.SetCurSel(1); return l.SetCurSel(2); },
         -1, {"a", "b"}, 1},
        {"SetCurSel(-1) fails and keeps the selection",
         [](FileList& l) { Add(l, {"a", "b"}); l.SetCurSel(0); return l.SetCurSel(-1); },
         -1, {"a", "b"}, 0},
        {"SetCurSel(0) on an empty list",
         [](FileList& l) { return l.SetCurSel(0); },
         -1, {}, -1},
        {"the selected entry stays selected as adds move it",
         [](FileList& l) { Add(l, {"b", "d"}); l.SetCurSel(1); Add(l, {"c", "a"}); return l.GetCount(); },
         4, {"a", "b", "c", "d"}, 3},
        {"the selection stays on the first entry as an add goes before it",
         [](FileList& l) { Add(l, {"m"}); l.SetCurSel(0); Add(l, {"a"}); return l.GetCurSel(); },
         1, {"a", "m"}, 1},
        {"the selection stays where adds go after it",
         [](FileList& l) { Add(l, {"a", "b"}); l.SetCurSel(0); Add(l, {"c"}); return l.GetCurSel(); },
         0, {"a", "b", "c"}, 0},
        {"an add equal to the selected entry goes after it",
         [](FileList& l) { Add(l, {"x"}); l.SetCurSel(0); Add(l, {"X"}); return l.GetCurSel(); },
         0, {"x", "X"}, 0},
        {"no selection stays none",
         [](FileList& l) { Add(l, {"b"}); l.GetCount(); Add(l, {"a"}); return l.GetCurSel(); },
         -1, {"a", "b"}, -1},
        {"the selection follows its entry in a time-ordered list",
         [](FileList& l) { l.InsertString(-1, CString("z")); l.InsertString(-1, CString("b")); l.SetCurSel(1);
                           // The sorted add of "a" lands in front of the time-ordered z and b
                           // without reordering them, and the selection follows "b" from 1 to 2.
                           Add(l, {"a"}); return l.GetText(l.GetCurSel()) == CString("b") ? 1 : 0; },
         1, {"a", "z", "b"}, 2},
        {"selection from the view",
         [](FileList& l) { Add(l, {"a", "b"}); l.GetCount(); l.SetCurSelFromView(1); return l.GetCurSel(); },
         1, {"a", "b"}, 1},
        {"selection from the view out of range clears it",
         [](FileList& l) { Add(l, {"a"}); l.SetCurSel(0); l.SetCurSelFromView(1); return l.GetCurSel(); },
         -1, {"a"}, -1},

        {"reset empties the list and the selection",
         [](FileList& l) { Add(l, {"a", "b"}); l.SetCurSel(1); l.ResetContent(); return l.GetCount(); },
         0, {}, -1},
        {"reset drops pending adds",
         [](FileList& l) { Add(l, {"a"}); l.GetCount(); Add(l, {"b"}); l.ResetContent(); return l.GetCount(); },
         0, {}, -1},

        {"insert at -1 appends even when it sorts first",
         [](FileList& l) { Add(l, {"b", "c"}); return l.InsertString(-1, CString("a")); },
         2, {"b", "c", "a"}, -1},
        {"insert shifts later entries",
         [](FileList& l) { Add(l, {"a", "c"}); return l.InsertString(1, CString("b")); },
         1, {"a", "b", "c"}, -1},
        {"insert at count",
         [](FileList& l) { Add(l, {"a"}); return l.InsertString(1, CString("0")); },
         1, {"a", "0"}, -1},
        {"insert beyond count",
         [](FileList& l) { Add(l, {"a"}); return l.InsertString(2, CString("b")); },
         -1, {"a"}, -1},
        {"insert at -2",
         [](FileList& l) { Add(l, {"a"}); return l.InsertString(-2, CString("b")); },
         -1, {"a"}, -1},
        {"insert leaves the selection index as it was",
         [](FileList& l) { Add(l, {"a", "b"}); l.SetCurSel(1); return l.InsertString(0, CString("z")); },
         0, {"z", "a", "b"}, 1},

        {"delete shifts later entries and the selection",
         [](FileList& l) { Add(l, {"a", "b", "c"}); l.SetCurSel(2); return l.DeleteString(0); },
         2, {"b", "c"}, 1},
        {"deleting the selected entry clears the selection",
         [](FileList& l) { Add(l, {"a", "b"}); l.SetCurSel(1); return l.DeleteString(1); },
         1, {"a"}, -1},
        {"deleting after the selection keeps it",
         [](FileList& l) { Add(l, {"a", "b"}); l.SetCurSel(0); return l.DeleteString(1); },
         1, {"a"}, 0},
        {"delete at count",
         [](FileList& l) { Add(l, {"a", "b"}); return l.DeleteString(2); },
         -1, {"a", "b"}, -1},
        {"delete at -1",
         [](FileList& l) { Add(l, {"a"}); return l.DeleteString(-1); },
         -1, {"a"}, -1},
        {"delete then insert at the same index replaces the entry and keeps its selection",
         [](FileList& l) { Add(l, {"a", "b", "c"}); l.SetCurSel(1); l.DeleteString(1); return l.InsertString(1, CString("Z")); },
         1, {"a", "Z", "c"}, 1},
        {"replacing the last entry by an append",
         [](FileList& l) { Add(l, {"a", "b"}); l.DeleteString(1); return l.InsertString(-1, CString("0")); },
         1, {"a", "0"}, -1},
        {"delete then insert elsewhere",
         [](FileList& l) { Add(l, {"a", "b", "c"}); l.SetCurSel(2); l.DeleteString(0); return l.InsertString(2, CString("z")); },
         2, {"b", "c", "z"}, 1},
        {"delete, a sorted add, then an insert at the deleted index",
         [](FileList& l) { Add(l, {"b", "d"}); l.DeleteString(0); Add(l, {"a"}); return l.InsertString(0, CString("c")); },
         0, {"c", "a", "d"}, -1},
        {"delete then count",
         [](FileList& l) { Add(l, {"a", "b"}); l.DeleteString(0); return l.GetCount(); },
         1, {"b"}, -1},
        {"delete commits pending adds first",
         [](FileList& l) { Add(l, {"b", "a"}); return l.DeleteString(0); },
         1, {"b"}, -1},
    };
    // A fresh list per row, so no row depends on another.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        FileList list;
        EXPECT_EQ(row.script(list), row.result);
        EXPECT_EQ(Entries(list), row.entries);
        EXPECT_EQ(list.GetCurSel(), row.selection);
    }
}

// ﾌｧｲﾙ in Shift_JIS reads alone as two EUC-JP kanji (箕荷); beside a name
// only Shift_JIS reads, it is ﾌｧｲﾙ: shown so, sorted so (after ｶﾞｲﾄﾞ, as
// half-width katakana), found by its first letter, and handed on with the
// lean that reads it so. Whichever name came first, and however the names
// came in.
TEST(FileList, NamesReadAsTheirFolderLeans)
{
    const std::string file = Encoded(u8"ﾌｧｲﾙ", "CP932");
    const std::string guide = Encoded(u8"ｶﾞｲﾄﾞ.txt", "CP932");
    ASSERT_EQ(DisplayUtf8(file), Utf8(u8"箕荷"));
    // Adds go through AddString and are sorted; Appends go through InsertString(-1) and keep their
    // order, which is why the listed orders differ.
    enum class How { Adds, Appends };
    struct Row {
        const char* label;
        std::vector<std::string> names;
        How how;
        std::vector<std::string> listed;
    };
    const Row rows[] = {
        {"the ambiguous name first", {file, guide}, How::Adds, {guide, file}},
        {"the ambiguous name last", {guide, file}, How::Adds, {guide, file}},
        {"appended, as TimeSort lists them", {file, guide}, How::Appends, {file, guide}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        FileList list;
        for (const std::string& name : row.names) {
            if (row.how == How::Adds)
                list.AddString(CString::FromBytes(name));
            else
                list.InsertString(-1, CString::FromBytes(name));
        }
        EXPECT_EQ(Entries(list), row.listed);
        // The lean belongs to the whole list: guide tips it to CP932, and file is read under it
        // too.
        EXPECT_EQ(list.Lean(), FolderLean::Cp932);
        // The search text is UTF-8; ﾌ finds file only when file is read as half-width katakana
        // under the CP932 lean.
        const int at = list.FindString(-1, CString(u8"ﾌ"));
        ASSERT_NE(at, FileList::LB_ERR);
        const CString text = list.GetText(at);
        // The entry hands back its bytes unchanged, together with the lean that ShownForm uses to
        // show it as half-width katakana.
        EXPECT_EQ(text.Bytes(), file);
        EXPECT_EQ(text.Lean(), FolderLean::Cp932);
        EXPECT_EQ(ShownForm(text).Bytes(), Utf8(u8"ﾌｧｲﾙ"));

        list.ResetContent();
        list.AddString(CString::FromBytes(file));
        // With only the ambiguous name left after the reset, the lean is None again, so it does
        // not outlast the reset.
        EXPECT_EQ(list.Lean(), FolderLean::None);
    }
}

TEST(FileList, GetTextOutOfRangeIsEmpty)
{
    FileList list;
    Add(list, {"a"});
    // Indexes out of range on either side give an empty text.
    EXPECT_TRUE(list.GetText(1).IsEmpty());
    EXPECT_TRUE(list.GetText(-1).IsEmpty());
}

TEST(FileList, SortedAddsAfterTimeOrderedAppendsMoveNoExistingEntry)
{
    std::vector<std::string> appended;
    // 7919 shares no factor with 200, so i * 7919 % 200 reaches each number from 0 to 199 once, in
    // an order far from sorted.
    for (int i = 0; i < 200; ++i)
        appended.push_back("f" + std::to_string((i * 7919) % 200));
    FileList list;
    // Appends at -1 keep exactly this order.
    for (const std::string& name : appended)
        list.InsertString(-1, CString(name.c_str()));
    // Case-equal to appended names, never byte-equal, so each can be told apart.
    const std::vector<std::string> added = {"F150", "a", "zz", "F7", "f7x"};
    for (const std::string& name : added)
        list.AddString(CString(name.c_str()));

    // Entries commits the sorted adds.
    std::vector<std::string> entries = Entries(list);

    std::vector<std::string> rest;
    // Filtering by bytes works since no added name is byte-equal to an appended one; what is left
    // must be the appends in their first order.
    for (const std::string& entry : entries) {
        if (std::find(added.begin(), added.end(), entry) == added.end())
            rest.push_back(entry);
    }
    EXPECT_EQ(entries.size(), appended.size() + added.size());
    EXPECT_EQ(rest, appended);
}

std::vector<std::string> RandomNames(int count)
{
    // Few letters in both cases and two katakana whose trail bytes differ only
    // in case, so that many names compare equal and stability shows.
    const std::vector<std::string> parts = {"a", "A", "b", "B", "_", ".", "\x83\x41", "\x83\x61"};
    // A fixed seed gives the same 20000 names on every run.
    std::mt19937 random(932);
    std::uniform_int_distribution<size_t> part(0, parts.size() - 1);
    std::uniform_int_distribution<int> length(1, 4);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        std::string name;
        for (int n = length(random); n > 0; --n)
            name += parts[part(random)];
        names.push_back(name);
    }
    return names;
}

TEST(FileList, BatchOfAddsEqualsOneSortedInsertionPerAdd)
{
    const std::vector<std::string> names = RandomNames(20000);
    std::vector<CString> expected;
    for (const std::string& name : names) {
        CString text(name.c_str());
        // upper_bound puts each name after all with an equal key, a stable insertion in arrival
        // order; both lists must reach this order.
        auto at = std::upper_bound(expected.begin(), expected.end(), text,
                                   [](const CString& a, const CString& b) { return SortKey(a.Bytes()) < SortKey(b.Bytes()); });
        expected.insert(at, text);
    }
    std::vector<std::string> expectedBytes;
    for (const CString& text : expected)
        expectedBytes.push_back(text.Bytes());

    FileList batch;
    FileList oneByOne;
    // A first commit, so that the batch also merges into existing entries.
    batch.AddString(CString(names[0].c_str()));
    // GetCount commits the first name, so the 19999 later adds form one pending batch merged into
    // an existing entry at the next commit.
    batch.GetCount();
    for (size_t i = 1; i < names.size(); ++i)
        batch.AddString(CString(names[i].c_str()));
    // oneByOne commits after every add, so each name merges alone.
    for (const std::string& name : names) {
        oneByOne.AddString(CString(name.c_str()));
        oneByOne.GetCount();
    }

    // EXPECT_TRUE with == reports only the expression on failure, not two vectors of 20000 names.
    EXPECT_TRUE(Entries(batch) == expectedBytes);
    EXPECT_TRUE(Entries(oneByOne) == expectedBytes);
}

class RecordingObserver : public FileListObserver {
public:
    // The list is read for its committed count at every event, so it must outlive the observer.
    explicit RecordingObserver(const FileList& list) : m_list(list) {}

    // Each event with the count of committed entries at that moment, so that
    // a Begin seen after the change shows.
    std::vector<std::string> log;

    void BeginReset() override { Record("BeginReset"); }
    void EndReset() override { Record("EndReset"); }
    void BeginInsert(int first, int last) override
    {
        Record("BeginInsert " + std::to_string(first) + "-" + std::to_string(last));
    }
    void EndInsert() override { Record("EndInsert"); }
    void BeginRemove(int index) override { Record("BeginRemove " + std::to_string(index)); }
    void EndRemove() override { Record("EndRemove"); }
    void Replaced(int index) override { Record("Replaced " + std::to_string(index)); }
    void SelectionChanged(int index) override { Record("SelectionChanged " + std::to_string(index)); }

private:
    void Record(const std::string& event)
    {
        // The count is taken at the event: a Begin shows the count before the change, an End the
        // count after.
        log.push_back(event + " /" + std::to_string(m_list.CommittedCount()));
    }

    const FileList& m_list;
};

TEST(FileList, TellsTheObserverAboutCommittedChangesOnly)
{
    FileList list;
    RecordingObserver observer(list);
    list.SetObserver(&observer);

    // Adds alone report nothing; the first GetCount commits them as a reset from 0 to 2 entries,
    // and the second finds nothing pending.
    Add(list, {"b", "a"});
    EXPECT_TRUE(observer.log.empty());
    list.GetCount();
    list.GetCount();
    EXPECT_EQ(observer.log, (std::vector<std::string>{"BeginReset /0", "EndReset /2"}));

    observer.log.clear();
    // SetCurSel(2) fails in a list of 2, and SetCurSelFromView is not reported back to the
    // observer.
    list.SetCurSel(2);
    list.SetCurSelFromView(0);
    EXPECT_TRUE(observer.log.empty());
    // SetCurSel commits the pending "c" before reporting the selection, again as a reset, now from
    // 2 to 3 entries.
    list.AddString(CString("c"));
    list.SetCurSel(2);
    EXPECT_EQ(observer.log, (std::vector<std::string>{"BeginReset /2", "EndReset /3", "SelectionChanged 2 /3"}));

    observer.log.clear();
    // The append is reported as an insertion of one at index 3; the insert at 9 fails unreported;
    // the delete of 0 is reported once the failed delete at 9 follows it.
    list.InsertString(-1, CString("z"));
    list.InsertString(9, CString("z"));
    list.DeleteString(0);
    list.DeleteString(9);
    EXPECT_EQ(observer.log,
              (std::vector<std::string>{"BeginInsert 3-3 /3", "EndInsert /4", "BeginRemove 0 /4", "EndRemove /3"}));

    // A delete is reported once the next step shows it was no replacement.
    observer.log.clear();
    // The list is b, c, z. A delete followed by an insert at its index is a replacement, and so is
    // deleting the last entry and then appending; a delete followed by Commit, or by an insert at
    // another index, is a removal.
    list.DeleteString(1);
    EXPECT_TRUE(observer.log.empty());
    list.InsertString(1, CString("new"));
    list.DeleteString(2);
    list.InsertString(-1, CString("last"));
    list.DeleteString(0);
    list.Commit();
    list.DeleteString(0);
    list.InsertString(1, CString("elsewhere"));
    EXPECT_EQ(observer.log, (std::vector<std::string>{"Replaced 1 /3", "Replaced 2 /3", "BeginRemove 0 /3", "EndRemove /2",
                                                      "BeginRemove 0 /2", "EndRemove /1"}));

    // Appends in a row, as TimeSort makes them, are one insertion.
    observer.log.clear();
    // One entry is left; "elsewhere", x and y are all appends at the end, held until GetCount
    // reports them as one insertion of 1 to 3, while the insert at 0 is reported at once.
    list.InsertString(-1, CString("x"));
    list.InsertString(3, CString("y"));
    EXPECT_TRUE(observer.log.empty());
    EXPECT_EQ(list.GetCount(), 4);
    list.InsertString(0, CString("first"));
    EXPECT_EQ(observer.log, (std::vector<std::string>{"BeginInsert 1-3 /1", "EndInsert /4", "BeginInsert 0-0 /4",
                                                      "EndInsert /5"}));

    // A reset ends at the next commit, with what was added or appended since
    // inside it: a rebuilt list is one reset, however it was filled.
    struct Refill {
        const char* label;
        void (*fill)(FileList&);
        std::vector<std::string> log;
    };
    // Each refill starts from five committed entries; the reset is reported at the commit, Begin
    // with the old count 5 and End with the new count, and the second commit adds nothing.
    const Refill refills[] = {
        {"emptied", [](FileList&) {}, {"BeginReset /5", "EndReset /0"}},
        {"appends", [](FileList& l) { l.InsertString(-1, CString("q")); l.InsertString(-1, CString("p")); },
         {"BeginReset /5", "EndReset /2"}},
        {"sorted adds", [](FileList& l) { Add(l, {"q", "p", "r"}); }, {"BeginReset /5", "EndReset /3"}},
        {"emptied twice, then appends",
         [](FileList& l) { l.InsertString(-1, CString("q")); l.ResetContent(); l.InsertString(-1, CString("p")); },
         {"BeginReset /5", "EndReset /1"}},
        {"an insert inside the appends ends the reset first",
         [](FileList& l) { l.InsertString(-1, CString("q")); l.InsertString(0, CString("p")); },
         {"BeginReset /5", "EndReset /1", "BeginInsert 0-0 /1", "EndInsert /2"}},
        {"a selection follows the reset",
         [](FileList& l) { l.InsertString(-1, CString("q")); l.SetCurSel(0); },
         {"BeginReset /5", "EndReset /1", "SelectionChanged 0 /1"}},
    };
    for (const Refill& refill : refills) {
        SCOPED_TRACE(refill.label);
        list.ResetContent();
        Add(list, {"a", "b", "c", "d", "e"});
        list.Commit();
        observer.log.clear();
        list.ResetContent();
        refill.fill(list);
        list.Commit();
        list.Commit();
        EXPECT_EQ(observer.log, refill.log);
    }
}

// What the letter search must give, read entry by entry.
int FindByReadingEvery(const FileList& list, int start, const CString& text)
{
    // A start below -1 or at or past the count searches from the top, like -1; then count entries
    // are read from the one after start, wrapping, so start comes last. With 3 entries and start 2
    // the order is 0, 1, 2; an empty list gives LB_ERR without reading.
    const int count = list.GetCount();
    if (start < -1 || start >= count)
        start = -1;
    // Both sides are keyed under the list's current lean, so a match is a prefix match after case
    // folding and reading by that lean.
    const std::string wanted = SortKey(text.Bytes(), list.Lean());
    for (int step = 1; step <= count; ++step) {
        const int index = (start + step) % count;
        if (SortKey(list.GetText(index).Bytes(), list.Lean()).starts_with(wanted))
            return index;
    }
    return FileList::LB_ERR;
}

// The search halves over the entries in key order, which every change keeps
// up to date: after any mix of adds, appends, inserts, deletes, renames in
// place and resets, in batches small and large, and names that tip the
// folder's lean and so change every key, it finds what reading every entry
// finds.
TEST(FileList, SearchFindsWhatReadingEveryEntryFinds)
{
    // Short parts whose joins make many case-equal keys, and two CP932 names that can tip the
    // lean.
    const std::vector<std::string> names = {"a", "A", "ab", "b", "B.", "_", "\x83\x41",
                                            Encoded(u8"ﾌｧｲﾙ", "CP932"), Encoded(u8"ｶﾞｲﾄﾞ.txt", "CP932")};
    // The texts include the empty one, half-width and full-width katakana typed in UTF-8, and "z",
    // with which no generated name begins.
    const std::vector<const char8_t*> searched = {u8"", u8"a", u8"A", u8"ab", u8"aa", u8"b", u8"ﾌ", u8"ア", u8"z"};
    std::mt19937 random(1000000);
    // An index below size, drawn from the one seeded engine so a run can be repeated.
    const auto pick = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(random); };
    const auto name = [&] {
        std::string text = names[pick(names.size())];
        if (pick(2) == 0)
            text += names[pick(names.size())];
        return CString::FromBytes(text);
    };
    FileList list;
    for (int step = 0; step < 1500; ++step) {
        const int count = list.GetCount();
        // index runs from 0 to count inclusive, so inserts at the end and deletes that fail both
        // come up.
        const int index = static_cast<int>(pick(static_cast<std::size_t>(count) + 1));
        // One step in four is a batch of 40 to 59 calls, the rest 1 to 3.
        const int batch = pick(4) == 0 ? 40 + static_cast<int>(pick(20)) : 1 + static_cast<int>(pick(3));
        std::string done;
        // Resets are drawn only once the list holds more than 300 entries, so the list grows
        // first.
        switch (pick(count > 300 ? 7 : 6)) {
        case 0:
            done = "adds";
            for (int i = 0; i < batch; ++i)
                list.AddString(name());
            break;
        case 1:
            done = "appends";
            for (int i = 0; i < batch; ++i)
                list.InsertString(-1, name());
            break;
        case 2:
            done = "an insert";
            list.InsertString(index, name());
            break;
        case 3:
            done = "a delete";
            list.DeleteString(index);
            break;
        case 4:
            // A delete and an insert at the same index, which the observer test shows is reported
            // as a replacement.
            done = "a rename in place";
            if (list.DeleteString(index) != FileList::LB_ERR)
                list.InsertString(index, name());
            break;
        case 5:
            // Deleting the last entry and then appending, the other form of replacement.
            done = "the last entry renamed by an append";
            if (list.DeleteString(count - 1) != FileList::LB_ERR)
                list.InsertString(-1, name());
            break;
        case 6:
            done = "a reset";
            list.ResetContent();
            break;
        }
        for (int query = 0; query < 3; ++query) {
            // start runs from -2 to count, covering both out-of-range starts the reference treats
            // as -1.
            const int start = static_cast<int>(pick(static_cast<std::size_t>(list.GetCount()) + 3)) - 2;
            const CString text(searched[pick(searched.size())]);
            SCOPED_TRACE("step " + std::to_string(step) + " after " + done + ", from " + std::to_string(start) +
                         " for \"" + text.Bytes() + "\"");
            // ASSERT stops at the first mismatch, with the trace naming the step, the change and
            // the query.
            ASSERT_EQ(list.FindString(start, text), FindByReadingEvery(list, start, text));
        }
    }
}

}  // namespace
