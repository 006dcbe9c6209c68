// The directory scan through the window: button 1005 (or menu 32774) with
// the text of field 1004.

#include "CMainDialog.h"
#include "CWinApp.h"
#include "Cp932.h"
#include "MainDialogFixture.h"
#include "Messages.h"
#include "TextForms.h"
#include "UiTest.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListView>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>

TEST(MainDialogSmoke, ScansATypedDirectoryAndFocusesTheList)
{
    // mkdtemp overwrites the XXXXXX in place, so the pattern must be a writable array and not a
    // string literal.
    char pattern[] = "/tmp/sorabun-smoke-XXXXXX";
    std::string dir = mkdtemp(pattern);
    std::ofstream(dir + "/b.txt") << "b";
    // The files are written b before a, so the listing's order does not simply follow creation
    // order.
    std::ofstream(dir + "/a.txt") << "a";

    CMainDialog dlg;
    AfxGetApp()->m_pMainWnd = &dlg;
    RunDialog(dlg, [&] {
        EXPECT_EQ(FocusedControl(dlg), IDC_SELECT_FILES);
        for (int i = 0; i < 5; ++i)
            PressKey(dlg, Qt::Key_Tab);
        EXPECT_EQ(FocusedControl(dlg), IDC_DIRECTORY);
        TypeText(dlg, QString::fromStdString(dir));
        // From the directory field, Tab reaches the add-all-files button and Space clicks it. A
        // successful scan then moves the focus into the list with entry 0 selected.
        PressKey(dlg, Qt::Key_Tab);
        PressKey(dlg, Qt::Key_Space);
        EXPECT_EQ(FocusedControl(dlg), IDC_FILE_LIST);
        EXPECT_EQ(dlg.m_fileList.GetCount(), 2);
        EXPECT_EQ(dlg.m_fileList.GetCurSel(), 0);
    });
    // The main window is cleared before the dialog goes out of scope.
    AfxGetApp()->m_pMainWnd = nullptr;
    // Every modal run must have had a script queued for it. Here none was queued and none was
    // expected.
    EXPECT_EQ(scripted_modal::UnscriptedRuns(), 0);
    std::system(("rm -rf " + dir).c_str());
}

namespace {

const std::vector<std::string> kSeed = {"s1", "s2", "s3"};
// The expected order of the "files" folder. The subdirectory "sub" is absent because a scan lists
// files only.
const std::vector<std::string> kSorted = {"A.txt", "a2.txt", "b.txt", "c.TXT"};

class MainDialogScanTest : public MainDialogTest {
protected:
    // Builds the folders the scan rows name: seed for the starting list, files with a
    // subdirectory, dirs holding only subdirectories, and plain.txt as a file.
    void SetUp() override
    {
        MainDialogTest::SetUp();
        MakeDirectory("seed");
        for (const std::string& name : kSeed)
            MakeFile("seed/" + name);
        MakeDirectory("files");
        for (const char* name : {"b.txt", "c.TXT", "A.txt", "a2.txt"})
            MakeFile(std::string("files/") + name);
        MakeDirectory("files/sub");
        MakeDirectory("dirs");
        MakeDirectory("dirs/x");
        MakeDirectory("dirs/y");
        MakeFile("plain.txt");
    }

    // Lists the seed directory and moves the selection off entry 0, so a
    // failing scan can be seen to leave both alone.
    void ListSeed()
    {
        ReplaceText(IDC_DIRECTORY, Q(Path("seed")));
        Click(IDC_ADD_ALL_FILES);
        ASSERT_EQ(Entries(), kSeed);
        // Down moves the selection to entry 1. A failed scan must leave it there, which could not
        // be told apart if it stayed on 0.
        PressKey(dlg, Qt::Key_Down);
        ASSERT_EQ(dlg.m_fileList.GetCurSel(), 1);
    }
};

TEST_F(MainDialogScanTest, ThreePathsOfTheScan)
{
    const std::string quote = "\"";
    const std::string missing = Path("missing");
    struct Row {
        const char* label;
        std::string typed;
        const char8_t* message;  // nullptr: none
        std::vector<std::string> entries;
        // The expected m_directory keeps what remains after one outer pair of quotes is removed.
        // For example, ""files"" becomes "files" with quotes, which names no folder.
        std::string member;      // m_directory afterwards
        // The field is rewritten without quotes only when the scan succeeds. A failed scan leaves
        // exactly what was typed.
        std::string field;       // what 1004 shows afterwards
    };
    const Row rows[] = {
        {"empty field", "", kMsgEnterDirectory, kSeed, "", ""},
        // Nothing is left once the quotes are gone: no folder is named, not the root.
        {"a lone quote", quote, kMsgEnterDirectory, kSeed, "", quote},
        {"a pair of quotes", quote + quote, kMsgEnterDirectory, kSeed, "", quote + quote},
        {"missing directory", missing, kMsgDirectoryNotFound, kSeed, missing, missing},
        {"missing directory in quotes", quote + missing + quote, kMsgDirectoryNotFound, kSeed, missing,
         quote + missing + quote},
        {"doubled quotes lose one pair", quote + quote + Path("files") + quote + quote, kMsgDirectoryNotFound, kSeed,
         quote + Path("files") + quote, quote + quote + Path("files") + quote + quote},
        {"a file is no directory", Path("plain.txt"), kMsgDirectoryNotFound, kSeed, Path("plain.txt"),
         Path("plain.txt")},
        {"found: sorted, subdirectory left out", Path("files"), nullptr, kSorted, Path("files"), Path("files")},
        {"found in quotes, field loses them", quote + Path("files") + quote, nullptr, kSorted, Path("files"),
         Path("files")},
        {"found with a trailing separator", Path("files") + "/", nullptr, kSorted, Path("files") + "/",
         Path("files") + "/"},
        {"only subdirectories: empty list", Path("dirs"), nullptr, {}, Path("dirs"), Path("dirs")},
    };

    Run([&] {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            // Every row starts again from the listed seed with entry 1 selected, so each refusal
            // can be checked against that.
            ListSeed();
            ReplaceText(IDC_DIRECTORY, Q(row.typed));
            const int runsBefore = NestedRuns();
            SeenMessage seen;
            if (row.message)
                ExpectMessageBox(seen);
            Click(IDC_ADD_ALL_FILES);

            EXPECT_EQ(NestedRuns() - runsBefore, row.message ? 1 : 0);
            if (row.message) {
                EXPECT_TRUE(seen.seen);
                EXPECT_EQ(seen.text, CString(row.message));
                EXPECT_EQ(seen.caption, CString("sorabun"));
                EXPECT_EQ(seen.owner, &dlg);
            }
            EXPECT_EQ(Entries(), row.entries);
            EXPECT_EQ(dlg.m_directory, CString::FromBytes(row.member));
            EXPECT_EQ(TextOf(IDC_DIRECTORY), Q(row.field));
            // On a refusal the focus stays on the button and the seed list and its selection stay
            // unchanged, both in the control and in the view.
            if (row.message) {
                EXPECT_EQ(FocusedControl(dlg), IDC_ADD_ALL_FILES);
                EXPECT_EQ(dlg.m_fileList.GetCurSel(), 1);
                EXPECT_EQ(ViewSelection(), 1);
                continue;
            }
            EXPECT_EQ(FocusedControl(dlg), IDC_FILE_LIST);
            // An empty result has no selection, -1. Any other result selects entry 0.
            const int first = row.entries.empty() ? -1 : 0;
            EXPECT_EQ(dlg.m_fileList.GetCurSel(), first);
            EXPECT_EQ(ViewSelection(), first);
        }
    });
}

TEST_F(MainDialogScanTest, ListingTwiceDoesNotDoubleTheList)
{
    Run([&] {
        ReplaceText(IDC_DIRECTORY, Q(Path("files")));
        Click(IDC_ADD_ALL_FILES);
        // The second scan replaces the list rather than appending to it, so there are 4 entries,
        // not 8.
        Click(IDC_ADD_ALL_FILES);
        EXPECT_EQ(Entries(), kSorted);
        EXPECT_EQ(NestedRuns(), 0);
    });
}

// The entry keeps the name's bytes; only what the row shows differs: a
// Shift_JIS or EUC-JP name reads as its characters, every name shows on one
// line, and a character that draws nothing or moves others shows as a mark.
TEST_F(MainDialogScanTest, EveryNameIsListedAsItIsAndShownOnOneLine)
{
    struct Row {
        const char* label;
        std::string onDisk;  // its bytes, also the entry's
        QString shown;
    };
    const Row rows[] = {
        {"outside the code page", "\U0001F600\u301C.txt", QStringLiteral("\U0001F600\u301C.txt")},
        {"Shift_JIS bytes", "\x83\x5C\x83\x74\x83\x67.txt", QStringLiteral("\u30BD\u30D5\u30C8.txt")},
        {"an undecodable byte", "a\x81.txt", QStringLiteral("a\uFFFD.txt")},
        {"a Latin-1 name", "caf\xE9.txt", QStringLiteral("café.txt")},
        {"EUC-JP bytes", "\xC5\xEC\xB5\xFE.txt", QStringLiteral("\u6771\u4EAC.txt")},
        {"a line break", "a\nb.txt", QStringLiteral("a\u240Ab.txt")},
        {"a tab and a carriage return", "a\tb\r.txt", QStringLiteral("a\u2409b\u240D.txt")},
        {"delete", "a\x7F.txt", QStringLiteral("a\u2421.txt")},
        {"a U+FFFD of its own", "a\uFFFDb.txt", QStringLiteral("a\u27E8U+FFFD\u27E9b.txt")},
        {"a right-to-left override", "photo\u202Egpj.exe", QStringLiteral("photo\u27E8U+202E\u27E9gpj.exe")},
        {"a line separator", "x\u2028evil.txt", QStringLiteral("x\u27E8U+2028\u27E9evil.txt")},
        {"a C1 control", "a\u0085.txt", QStringLiteral("a\u27E8U+0085\u27E9.txt")},
    };
    Run([&] {
        int folder = 0;
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            // Each name gets a folder of its own (names0, names1 and so on), so every listing
            // holds exactly that one file.
            const std::string dir = "names" + std::to_string(folder++);
            MakeDirectory(dir);
            MakeFile(dir + "/" + row.onDisk);
            ReplaceText(IDC_DIRECTORY, Q(Path(dir)));
            Click(IDC_ADD_ALL_FILES);
            // Entries() holds the raw bytes, which must equal the bytes on disk whatever they
            // decode to.
            ASSERT_EQ(Entries(), std::vector<std::string>{row.onDisk});
            auto* view = qobject_cast<QListView*>(Control(IDC_FILE_LIST));
            ASSERT_NE(view, nullptr);
            // The model's display text is what the row shows. It is compared separately from the
            // bytes stored in the entry.
            EXPECT_EQ(view->model()->data(view->model()->index(0, 0)).toString(), row.shown);
        }
    });
}

// The names as the directory reports them, without "." and "..".
std::vector<std::string> ReadDirectory(const std::string& path)
{
    std::vector<std::string> names;
    DIR* dir = opendir(path.c_str());
    // An unreadable folder yields an empty list, and the size check that follows then fails.
    if (!dir)
        return names;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    return names;
}

TEST_F(MainDialogScanTest, HundredThousandEntriesSortedStablyAndFast)
{
    constexpr int kCount = 100000;
    MakeDirectory("many");
    // Every name has a partner that differs only in case, so the order of
    // equal entries (the order the directory reports them) is checked too.
    for (int i = 0; i < kCount; ++i) {
        // 7919 shares no factor with 100000, so i → p visits every value 0..99999 exactly once, in
        // scrambled order. For example, i = 1 gives p = 7919, which is odd, so the name is
        // ENTRY03959.txt. Its partner p = 7918 gives entry03959.txt.
        const int p = static_cast<int>((static_cast<long long>(i) * 7919) % kCount);
        char name[32];
        std::snprintf(name, sizeof name, "%s%05d.txt", p % 2 ? "ENTRY" : "entry", p / 2);
        // O_EXCL makes creation fail on a name that already exists, so a collision in the naming
        // scheme fails the test.
        const int fd = open(Path(std::string("many/") + name).c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
        ASSERT_GE(fd, 0) << name;
        close(fd);
    }
    std::vector<std::string> expected = ReadDirectory(Path("many"));
    ASSERT_EQ(static_cast<int>(expected.size()), kCount);
    // stable_sort keeps the order readdir reported for names with equal SortKey, so the dialog
    // must keep that same order among equals.
    std::stable_sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
        return SortKey(a) < SortKey(b);
    });

    Run([&] {
        ReplaceText(IDC_DIRECTORY, Q(Path("many")));
        const auto start = std::chrono::steady_clock::now();
        Click(IDC_ADD_ALL_FILES);
        // Pending events are processed inside the timed span, so work the dialog defers still
        // counts against the limit.
        QCoreApplication::processEvents();
        const auto elapsed = std::chrono::steady_clock::now() - start;
        EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 5000);

        ASSERT_EQ(dlg.m_fileList.GetCount(), kCount);
        const std::vector<std::string> entries = Entries();
        // std::mismatch finds the first differing entry, so a failure reports one position and not
        // 100000 lines.
        const auto mismatch = std::mismatch(entries.begin(), entries.end(), expected.begin());
        EXPECT_TRUE(mismatch.first == entries.end())
            << "entry " << (mismatch.first - entries.begin()) << " is " << *mismatch.first << ", expected "
            << *mismatch.second;
        EXPECT_EQ(dlg.m_fileList.GetCurSel(), 0);
    });
}

}  // namespace
