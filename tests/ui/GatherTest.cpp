// The gathering commands on the real main window: TimeSort (1025), the file
// picker (1015 and menu 32772) and the folder browser (1019), with the file
// dialogs scripted through the seam.

#include "MainDialogFixture.h"

#include "Messages.h"
#include "TextForms.h"
#include "resource.h"

#include <QAction>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// What a scripted file dialog saw when it opened.
struct SeenPicker {
    ModalKind kind = ModalKind::Dialog;
    CString caption;
    CString initialPath;
    CWnd* owner = nullptr;
    bool seen = false;
};

// The person picks paths (native) and confirms with Enter, or cancels with Escape.
void ExpectPick(std::vector<std::string> paths, Qt::Key key = Qt::Key_Return, SeenPicker* seen = nullptr)
{
    scripted_modal::Expect([paths, key, seen](const ScriptedRun& run) {
        if (seen)
            *seen = {run.kind, run.caption, run.initialPath, run.owner, true};
        ASSERT_NE(run.pick, nullptr) << "not a file dialog";
        run.pick->paths = paths;
        PressKey(WindowOf(run), key);
    });
}

void ExpectCancel(SeenPicker* seen = nullptr)
{
    ExpectPick({}, Qt::Key_Escape, seen);
}

class GatherTest : public MainDialogTest {
protected:
    // Lists a folder of the test directory through button 1005.
    void List(const std::string& folder)
    {
        ReplaceText(IDC_DIRECTORY, Q(Path(folder)));
        Click(IDC_ADD_ALL_FILES);
    }

    // Sets the last-write time of an entry of the test directory, in
    // nanoseconds since 1970 (negative before).
    void SetTime(const std::string& name, std::int64_t nanoseconds) const
    {
        constexpr std::int64_t kNanosPerSecond = 1'000'000'000;
        std::int64_t seconds = nanoseconds / kNanosPerSecond;
        std::int64_t rest = nanoseconds % kNanosPerSecond;
        if (rest < 0) {
            --seconds;
            rest += kNanosPerSecond;
        }
        const timespec stamp{static_cast<time_t>(seconds), static_cast<long>(rest)};
        const timespec stamps[2] = {stamp, stamp};
        ASSERT_EQ(utimensat(AT_FDCWD, Path(name).c_str(), stamps, 0), 0) << name;
    }

    std::string FieldText() { return TextOf(IDC_DIRECTORY).toStdString(); }
};

// Seconds as nanoseconds.
constexpr std::int64_t S(std::int64_t seconds)
{
    return seconds * 1'000'000'000;
}

// The platform's time, in 100-nanosecond ticks since 1601, as nanoseconds since 1970.
constexpr std::int64_t Ticks(std::uint64_t ticks)
{
    return (static_cast<std::int64_t>(ticks) - 116'444'736'000'000'000) * 100;
}

struct SortRow {
    const char* label;
    std::vector<std::pair<std::string, std::int64_t>> files;  // name (UTF-8) and time; a name ending in "/" is a folder
    std::vector<std::string> removed;                          // after listing, before the sort
    int sorts;
    std::vector<std::string> expected;                         // the entries, as bytes
};

TEST_F(GatherTest, TimeSortOrdersOldestFirstAndDropsWhatIsGone)
{
    const std::uint64_t halves = std::uint64_t{0x01DA0000} << 32;  // in 2024
    const SortRow rows[] = {
        {"distinct times", {{"a.txt", S(30)}, {"b.txt", S(10)}, {"c.txt", S(20)}}, {}, 1,
         {"b.txt", "c.txt", "a.txt"}},
        {"100-nanosecond steps count", {{"a", S(5) + 200}, {"b", S(5) + 100}}, {}, 1, {"b", "a"}},
        {"less than 100 ns apart is the same time", {{"a", S(5) + 199}, {"b", S(5) + 100}}, {}, 1, {"a", "b"}},
        // 1900 is 1901-12-13 where the file system keeps nothing earlier (ext4),
        // which sorts the same.
        {"before 1970 by the time too",
         {{"a 1980", S(315532800)}, {"b 1969", S(-14182940)}, {"c 1900", S(-2208988800)}}, {}, 1,
         {"c 1900", "b 1969", "a 1980"}},
        {"equal times keep the list's order", {{"b", S(7)}, {"a", S(7)}, {"c", S(1)}}, {}, 1, {"c", "a", "b"}},
        {"a second sort changes nothing", {{"b", S(7)}, {"a", S(7)}, {"d", S(9)}, {"c", S(1)}}, {}, 2,
         {"c", "a", "b", "d"}},
        {"low halves 0x7FFFFFFF and 0x80000000",
         {{"a", Ticks(halves | 0x80000000u)}, {"b", Ticks(halves | 0x7FFFFFFFu)}}, {}, 1, {"b", "a"}},
        {"a deleted file drops out", {{"a", S(1)}, {"b", S(2)}, {"c", S(3)}}, {"b"}, 1, {"a", "c"}},
        {"a folder by its own time", {{"a", S(2)}, {".sub/", S(1)}}, {}, 1, {".sub", "a"}},
        {"Japanese names", {{"写真2.jpg", S(1)}, {"写真1.jpg", S(2)}}, {}, 1,
         {Utf8(u8"写真2.jpg"), Utf8(u8"写真1.jpg")}},
        {"a file named *.* is looked up by its name", {{"*.*", S(2)}, {"a", S(1)}}, {}, 1, {"a", "*.*"}},
        {"names CP932 lacks are looked up like any other", {{"café", S(1)}, {"a〜b", S(3)}, {"a", S(2)}}, {}, 1,
         {"café", "a", "a〜b"}},
        {"a name holding a backslash is dropped, though a/b exists", {{"a\\b", S(1)}, {"a/", S(5)}, {"a/b", S(2)},
         {"c", S(3)}}, {}, 1, {"c"}},
        {"nothing left", {{"a", S(1)}}, {"a"}, 1, {}},
        {"an empty list", {}, {}, 1, {}},
    };
    Run([&] {
        int folder = 0;
        for (const SortRow& row : rows) {
            SCOPED_TRACE(row.label);
            const std::string dir = "sort" + std::to_string(folder++);
            MakeDirectory(dir);
            for (const auto& [name, time] : row.files) {
                if (name.ends_with('/'))
                    MakeDirectory(dir + "/" + name);
                else
                    MakeFile(dir + "/" + name);
            }
            for (const auto& [name, time] : row.files)
                SetTime(dir + "/" + name, time);
            List(dir);
            for (const std::string& name : row.removed)
                std::filesystem::remove(Path(dir + "/" + name));
            const size_t runs = scripted_modal::Log().size();
            // The rebuilt list reaches the view as one reset per sort: no
            // rows inserted after it, one by one or all at once.
            const ListViewSignals seen(ListView());
            for (int i = 0; i < row.sorts; ++i)
                Click(IDC_TIME_SORT);
            EXPECT_EQ(seen.modelReset.count(), row.sorts);
            EXPECT_EQ(seen.Structural(), row.sorts);
            EXPECT_EQ(Entries(), row.expected);
            EXPECT_EQ(dlg.m_fileList.GetCurSel(), -1);
            EXPECT_EQ(ViewSelection(), -1);
            EXPECT_EQ(scripted_modal::Log().size(), runs) << "no message";
        }
    });
}

// The entries are looked up in the folder they were listed from, held since:
// not in a folder typed into the field since, read by a command or not, nor
// in a folder that has taken the listed one's path. Under either, a looked-up
// "a" alone would come back.
TEST_F(GatherTest, TimeSortLooksTheEntriesUpInTheListsFolder)
{
    struct Row {
        const char* label;
        std::function<void()> change;
        std::string field;
    };
    const Row rows[] = {
        {"another folder typed, not read", [this] { ReplaceText(IDC_DIRECTORY, Q(Path("typed"))); }, "typed"},
        {"another folder typed and read by a cancelled rename",
         [this] {
             ReplaceText(IDC_DIRECTORY, Q(Path("typed")));
             scripted_modal::Expect([](const ScriptedRun& run) { PressKey(WindowOf(run), Qt::Key_Escape); });
             Click(IDC_RENAME);
             EXPECT_EQ(dlg.m_directory.Bytes(), Path("typed"));
         },
         "typed"},
    };
    Run([&] {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            for (const char* folder : {"listed", "moved", "typed"})
                std::filesystem::remove_all(Path(folder));
            MakeDirectory("listed");
            MakeDirectory("typed");
            MakeFile("listed/a");
            MakeFile("listed/b");
            MakeFile("typed/a");
            SetTime("listed/a", S(2));
            SetTime("listed/b", S(1));
            SetTime("typed/a", S(1));
            List("listed");
            row.change();
            Click(IDC_TIME_SORT);
            EXPECT_EQ(Entries(), (std::vector<std::string>{"b", "a"}));
            EXPECT_EQ(FieldText(), Path(row.field));
        }
    });
}

// Both orders look every entry up again: where the listed folder is no
// longer at its path, they would find none and empty the list. They say so
// and leave the list as it is.
TEST_F(GatherTest, OrdersWhereTheListedFolderIsNoLongerAtItsPathAreRefused)
{
    const struct {
        const char* label;
        std::function<void()> order;
    } rows[] = {
        {"time sort", [this] { Click(IDC_TIME_SORT); }},
        {"shooting time", [this] { MenuAction(ID_VIEW_SHOT_TIME_SORT)->trigger(); }},
    };
    Run([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.label);
            for (const char* folder : {"listed", "moved"})
                std::filesystem::remove_all(Path(folder));
            MakeDirectory("listed");
            MakeFile("listed/a");
            MakeFile("listed/b");
            List("listed");
            std::filesystem::rename(Path("listed"), Path("moved"));
            MakeDirectory("listed");
            MakeFile("listed/b");
            SeenMessage seen;
            ExpectMessageBox(seen);
            row.order();
            EXPECT_EQ(AsShown(seen.text), Utf8(kMsgSortFolderChanged));
            EXPECT_EQ(Entries(), (std::vector<std::string>{"a", "b"}));
        }
    });
}

// Cancelling from the menu while the list had the focus: nothing changes and
// the focus comes back to the list, whose handler selects entry 0. The dialog
// opens in the directory member, not in the text typed since.
TEST_F(GatherTest, PickerCancelChangesNothing)
{
    MakeDirectory("d");
    MakeFile("d/a");
    MakeFile("d/b");
    Run([&] {
        List("d");
        PressKey(dlg, Qt::Key_Down);
        ASSERT_EQ(dlg.m_fileList.GetCurSel(), 1);
        SeenPicker seen;
        ExpectCancel(&seen);
        QAction* action = MenuAction(ID_FILE_SELECT_ADD);
        ASSERT_NE(action, nullptr);
        action->trigger();
        ASSERT_TRUE(seen.seen);
        EXPECT_EQ(seen.kind, ModalKind::FileOpen);
        EXPECT_EQ(seen.caption.Bytes(), Utf8(u8"ファイルを選択"));
        EXPECT_EQ(seen.initialPath.Bytes(), Path("d"));
        EXPECT_EQ(seen.owner, &dlg);
        EXPECT_EQ(Entries(), (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(FocusedControl(dlg), IDC_FILE_LIST);
        EXPECT_EQ(dlg.m_fileList.GetCurSel(), 0);

        ReplaceText(IDC_DIRECTORY, QStringLiteral("typed but not read"));
        ExpectCancel(&seen);
        Click(IDC_SELECT_FILES);
        EXPECT_EQ(seen.initialPath.Bytes(), Path("d"));
        EXPECT_EQ(FieldText(), "typed but not read");
        EXPECT_EQ(dlg.m_directory.Bytes(), Path("d"));
        EXPECT_EQ(Entries(), (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(NestedRuns(), 2) << "no message";
    });
}

TEST_F(GatherTest, PickerOpensAtTheRootWhenNoDirectoryIsHeld)
{
    Run([&] {
        ReplaceText(IDC_DIRECTORY, Q(m_dir));
        SeenPicker seen;
        ExpectCancel(&seen);
        Click(IDC_SELECT_FILES);
        EXPECT_EQ(seen.initialPath.Bytes(), "\\");
    });
}

struct PickRow {
    const char* label;
    const char* listed;  // a folder listed first through the scan; nullptr: an empty start
    const char* typed;   // a folder typed into the field afterwards, not read; nullptr: none
    std::vector<std::vector<std::string>> picks;  // native paths, one choice each
    std::vector<std::string> entries;
    std::string directory;
};

// Each row starts from an empty list and field, lists its folder if it has
// one, types another if it has one, then makes its choices. The list keeps
// its entries only for files from the very folder they are in, whatever text
// names it and whatever the field says.
TEST_F(GatherTest, PickedFilesMergeByTheListsFolderAndExactName)
{
    MakeDirectory("d");
    MakeDirectory("bak");
    MakeDirectory("e");
    MakeFile("d/a");
    MakeFile("d/b");
    MakeFile("bak/a.txt.bak");
    MakeDirectory("ソ");
    MakeDirectory("\x83\x5C");  // ソ in Shift_JIS
    const std::string d = Path("d");
    const std::string e = Path("e");
    const PickRow rows[] = {
        {"same directory keeps the list, adds only new names", "d", nullptr, {{d + "/b", d + "/c"}},
         {"a", "b", "c"}, d},
        {"one file in the same directory", "d", nullptr, {{d + "/c"}}, {"a", "b", "c"}, d},
        {"another directory empties the list", "d", nullptr, {{e + "/x", e + "/y"}}, {"x", "y"}, e},
        {"a trailing separator names the same folder", "d/", nullptr, {{d + "/x"}}, {"a", "b", "x"}, d},
        {"another path to the same folder", "e/../d", nullptr, {{d + "/x"}}, {"a", "b", "x"}, d},
        {"a.txt is added when a.txt.bak is listed", "bak", nullptr, {{Path("bak/a.txt")}}, {"a.txt", "a.txt.bak"},
         Path("bak")},
        {"A.TXT is added when a.txt is listed", nullptr, nullptr, {{e + "/a.txt"}, {e + "/A.TXT", e + "/a.txt"}},
         {"a.txt", "A.TXT"}, e},
        {"the order within one choice does not matter", nullptr, nullptr, {{e + "/a.txt.bak", e + "/a.txt"}},
         {"a.txt", "a.txt.bak"}, e},
        {"one file in the root, then several there, keeps the list", nullptr, nullptr, {{"/x"}, {"/y", "/z"}},
         {"x", "y", "z"}, "/"},
        {"a name holding ソ and 表 is kept whole", nullptr, nullptr, {{e + "/ソ表.txt"}}, {Utf8(u8"ソ表.txt")}, e},
        {"a folder named ソ is the directory", nullptr, nullptr, {{Path("ソ/a")}}, {"a"}, Path("ソ")},
        {"names CP932 lacks are kept as they are", nullptr, nullptr, {{e + "/café", e + "/a〜b"}},
         {"a〜b", "café"}, e},
        {"one Shift_JIS name is split at its last separator only", nullptr, nullptr,
         {{e + "/\x83\x5C\x83\x74\x83\x67.txt"}}, {"\x83\x5C\x83\x74\x83\x67.txt"}, e},
        {"a Shift_JIS folder is the directory", nullptr, nullptr, {{Path("\x83\x5C/a")}}, {"a"},
         Path("\x83\x5C")},
        {"several from the folder typed, not listed, empty the list", "d", "e", {{e + "/x", e + "/y"}},
         {"x", "y"}, e},
        {"one from the folder typed, not listed, empties the list", "d", "e", {{e + "/x"}}, {"x"}, e},
        {"one from the listed folder, another typed, keeps the list", "d", "e", {{d + "/x"}}, {"a", "b", "x"}, d},
    };
    Run([&] {
        for (const PickRow& row : rows) {
            SCOPED_TRACE(row.label);
            Click(IDC_CLEAR_LIST);
            ReplaceText(IDC_DIRECTORY, QString());
            if (row.listed)
                List(row.listed);
            if (row.typed)
                ReplaceText(IDC_DIRECTORY, Q(Path(row.typed)));
            for (const std::vector<std::string>& pick : row.picks) {
                ExpectPick(pick);
                Click(IDC_SELECT_FILES);
            }
            EXPECT_EQ(Entries(), row.entries);
            EXPECT_EQ(dlg.m_directory.Bytes(), row.directory);
            EXPECT_EQ(FieldText(), DisplayUtf8(row.directory));
        }
    });
}

// A folder that has taken the listed folder's path is another folder: files
// picked there start a new list, and those picked in the listed folder where
// it went join it.
TEST_F(GatherTest, ThePickerTellsTheListedFolderFromOneAtItsOldPath)
{
    MakeDirectory("d");
    MakeFile("d/a");
    Run([&] {
        List("d");
        std::filesystem::rename(Path("d"), Path("moved"));
        MakeDirectory("d");
        ExpectPick({Path("moved/b")});
        Click(IDC_SELECT_FILES);
        EXPECT_EQ(Entries(), (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(dlg.m_directory.Bytes(), Path("moved"));
        ExpectPick({Path("d/c")});
        Click(IDC_SELECT_FILES);
        EXPECT_EQ(Entries(), (std::vector<std::string>{"c"}));
        EXPECT_EQ(dlg.m_directory.Bytes(), Path("d"));
    });
}

// The picker's adds move the entries already listed; the one selected when
// the focus came back to the list stays selected, so the next Enter renames
// the entry that is highlighted.
TEST_F(GatherTest, TheSelectedEntryStaysSelectedAsPickedNamesAreAdded)
{
    MakeDirectory("d");
    MakeFile("d/b");
    MakeFile("d/d");
    Run([&] {
        List("d");
        PressKey(dlg, Qt::Key_Down);
        ASSERT_EQ(dlg.m_fileList.GetCurSel(), 1);
        ExpectPick({Path("d/c"), Path("d/a")});
        MenuAction(ID_FILE_SELECT_ADD)->trigger();
        // The focus came back to the list (entry 0, "b", selected), then "a" went before it.
        EXPECT_EQ(Entries(), (std::vector<std::string>{"a", "b", "c", "d"}));
        EXPECT_EQ(FocusedControl(dlg), IDC_FILE_LIST);
        EXPECT_EQ(dlg.m_fileList.GetCurSel(), 1);
        EXPECT_EQ(ViewSelection(), 1);

        std::string oldName;
        scripted_modal::Expect([&oldName](const ScriptedRun& run) {
            oldName = Shown(FindChildByControlId(run, IDC_OLD_NAME));
            PressKey(WindowOf(run), Qt::Key_Escape);
        });
        PressKey(dlg, Qt::Key_Return);
        EXPECT_EQ(oldName, "b");
    });
}

// A typed name that cannot be a file name here, or a choice the program's
// paths cannot carry: "sss", then the dialog again with the same request; the
// list is untouched until a choice can be taken.
TEST_F(GatherTest, AnInvalidFileNameShowsTheMessageAndTheDialogAgain)
{
    MakeDirectory("d");
    MakeDirectory("a\\b");
    MakeFile("d/a");
    struct Row {
        const char* label;
        std::vector<std::string> pick;
    };
    const Row rows[] = {
        {"a name longer than 255 bytes", {Path("d/") + std::string(256, 'x')}},
        {"a Japanese name longer than 255 bytes", {Path("d/") + Utf8(u8"写真の名前がとても長い") + std::string(230, 'x')}},
        {"a name through a folder that does not exist", {Path("d/missing/b")}},
        {"one name holding a backslash", {Path("d/x\\y")}},
        {"a folder holding a backslash", {Path("a\\b/x"), Path("a\\b/y")}},
    };
    Run([&] {
        List("d");
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            scripted_modal::ClearLog();
            SeenPicker first;
            SeenPicker second;
            SeenMessage message;
            ExpectPick(row.pick, Qt::Key_Return, &first);
            ExpectMessageBox(message);
            ExpectPick({Path("d/b")}, Qt::Key_Return, &second);
            Click(IDC_SELECT_FILES);
            ASSERT_TRUE(message.seen);
            EXPECT_EQ(message.text.Bytes(), CString(kMsgInvalidFileName).Bytes());
            EXPECT_EQ(message.owner, &dlg);
            ASSERT_TRUE(second.seen);
            EXPECT_EQ(second.kind, ModalKind::FileOpen);
            EXPECT_EQ(second.initialPath.Bytes(), first.initialPath.Bytes());
            EXPECT_EQ(second.caption.Bytes(), first.caption.Bytes());
            EXPECT_EQ(Entries(), (std::vector<std::string>{"a", "b"}));
            EXPECT_EQ(NestedRuns(), 3);
            Click(IDC_CLEAR_LIST);
            List("d");
        }
    });
}

// A choice whose result would not fit the 2048 bytes: the message, then the
// dialog again with the same request; the list is untouched until a choice fits.
TEST_F(GatherTest, TooManyFilesShowsTheMessageAndTheDialogAgain)
{
    MakeDirectory("d");
    MakeDirectory("e");
    MakeFile("d/a");
    std::vector<std::string> many;
    for (int i = 0; i < 300; ++i)
        many.push_back(Path("e/picked-file-" + std::to_string(1000 + i)));
    Run([&] {
        List("d");
        SeenPicker first;
        SeenPicker second;
        SeenMessage message;
        ExpectPick(many, Qt::Key_Return, &first);
        ExpectMessageBox(message);
        ExpectPick({Path("d/b")}, Qt::Key_Return, &second);
        Click(IDC_SELECT_FILES);
        ASSERT_TRUE(message.seen);
        EXPECT_EQ(message.text.Bytes(), CString(kMsgTooManyFiles).Bytes());
        EXPECT_EQ(message.owner, &dlg);
        ASSERT_TRUE(second.seen);
        EXPECT_EQ(second.initialPath.Bytes(), first.initialPath.Bytes());
        EXPECT_EQ(second.caption.Bytes(), first.caption.Bytes());
        EXPECT_EQ(Entries(), (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(NestedRuns(), 3);
    });
}

// The text handed over for preselection is the field's, read just now and
// not cleaned up; cancelling leaves everything as it was.
TEST_F(GatherTest, BrowserPreselectsTheFieldTextAndCancelChangesNothing)
{
    MakeDirectory("d");
    MakeFile("d/a");
    struct Row {
        const char* label;
        QString typed;
        std::string preselected;
    };
    const Row rows[] = {
        {"an empty field", QString(), "\\"},
        {"quotes kept", Q("\"" + Path("d") + "\""), "\"" + Path("d") + "\""},
        {"a relative text", QStringLiteral("d"), "d"},
        {"a missing folder", Q(Path("missing")), Path("missing")},
        {"Japanese", QStringLiteral("写真"), Utf8(u8"写真")},
    };
    Run([&] {
        List("d");
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            ReplaceText(IDC_DIRECTORY, row.typed);
            SeenPicker seen;
            ExpectCancel(&seen);
            Click(IDC_BROWSE);
            ASSERT_TRUE(seen.seen);
            EXPECT_EQ(seen.kind, ModalKind::FolderBrowser);
            EXPECT_EQ(seen.caption.Bytes(), Utf8(u8"フォルダを選択してください"));
            EXPECT_EQ(seen.owner, &dlg);
            EXPECT_EQ(seen.initialPath.Bytes(), row.preselected);
            EXPECT_EQ(FieldText(), row.typed.toStdString());
            EXPECT_EQ(Entries(), (std::vector<std::string>{"a"}));
        }
        EXPECT_EQ(NestedRuns(), 5) << "no message";
    });
}

// A folder from an old archive, named in Shift_JIS bytes: the field shows it
// decoded, and the bytes stay the directory through every exchange, so the
// folder is listed and its files renamed.
TEST_F(GatherTest, AShiftJisFolderChosenInTheBrowserIsListedAndItsFilesRenamed)
{
    const std::string folder = "\x83\x5C\x83\x74\x83\x67";  // ソフト
    MakeDirectory(folder);
    MakeFile(folder + "/a.txt");
    Run([&] {
        ExpectPick({Path(folder)});
        Click(IDC_BROWSE);
        EXPECT_EQ(FieldText(), Path("ソフト"));
        EXPECT_EQ(dlg.m_directory.Bytes(), Path(folder));
        EXPECT_EQ(Entries(), (std::vector<std::string>{"a.txt"}));

        scripted_modal::Expect([](const ScriptedRun& run) {
            TypeText(WindowOf(run), QStringLiteral("b"));
            PressKey(WindowOf(run), Qt::Key_Return);
        });
        PressKey(dlg, Qt::Key_Return);
        EXPECT_EQ(Entries(), (std::vector<std::string>{"b.txt"}));
        EXPECT_EQ(dlg.m_directory.Bytes(), Path(folder));
        EXPECT_TRUE(std::filesystem::exists(Path(folder + "/b.txt")));
        EXPECT_FALSE(std::filesystem::exists(Path(folder + "/a.txt")));
    });
}

TEST_F(GatherTest, ChosenFolderIsListedWithTheFocusOnTheList)
{
    MakeDirectory("d");
    MakeDirectory("写真");
    MakeFile("d/a");
    MakeFile("写真/b.jpg");
    MakeFile("写真/a.jpg");
    Run([&] {
        List("d");
        ReplaceText(IDC_DIRECTORY, Q(Path("d")));
        ExpectPick({Path("写真")});
        Click(IDC_BROWSE);
        EXPECT_EQ(FieldText(), Path("写真"));
        EXPECT_EQ(dlg.m_directory.Bytes(), FieldText());
        EXPECT_EQ(Entries(), (std::vector<std::string>{"a.jpg", "b.jpg"}));
        EXPECT_EQ(FocusedControl(dlg), IDC_FILE_LIST);
        EXPECT_EQ(dlg.m_fileList.GetCurSel(), 0);

        // The folder the field shows, chosen again, is listed again from scratch.
        MakeFile("写真/c.jpg");
        ExpectPick({Path("写真")});
        Click(IDC_BROWSE);
        EXPECT_EQ(Entries(), (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg"}));
    });
}

// The scan's own message, with the field already showing the chosen path.
TEST_F(GatherTest, ChosenFolderThatCannotBeListedIsReportedByTheScan)
{
    MakeDirectory("d");
    MakeFile("d/a");
    Run([&] {
        List("d");
        SeenMessage message;
        ExpectPick({Path("gone")});
        ExpectMessageBox(message);
        Click(IDC_BROWSE);
        ASSERT_TRUE(message.seen);
        EXPECT_EQ(message.text.Bytes(), CString(kMsgDirectoryNotFound).Bytes());
        EXPECT_EQ(FieldText(), Path("gone"));
        EXPECT_EQ(Entries(), (std::vector<std::string>{"a"}));
    });
}

}  // namespace
