// The file-open dialog and the folder browser as the program sees them: what
// comes back for what a person picks (scripted in the stand-in window).

#include "FileOpenDialog.h"
#include "FolderBrowser.h"
#include "TempDirectory.h"
#include "UiTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Queues the script for the next modal run: it sets the picked paths, then presses the key in that
// run's window. Paths and key are captured by value because the script runs later, inside
// GetOpenFileName.
void ExpectPick(std::vector<std::string> paths, Qt::Key key = Qt::Key_Return)
{
    scripted_modal::Expect([paths, key](const ScriptedRun& run) {
        ASSERT_NE(run.pick, nullptr);
        run.pick->paths = paths;
        PressKey(WindowOf(run), key);
    });
}

// Result starts as "untouched" so a failed or cancelled run shows it was left alone. The extended
// error is read at once, before another dialog can change it.
std::string Picked(std::vector<std::string> paths, int& ok, unsigned& error)
{
    ExpectPick(std::move(paths));
    OpenFileRequest request;
    request.title = CString(u8"ファイルを選択");
    std::string result = "untouched";
    ok = GetOpenFileName(request, result);
    error = CommDlgExtendedError();
    return result;
}

TEST(FileOpenDialog, BuildsTheResultFromThePickedPaths)
{
    // Real folders are made because a path through a folder that does not exist is refused.
    const TempDirectory folder;
    const std::string d = folder.MakeDirectory("d");
    const std::string so = folder.MakeDirectory("\x83\x5C");  // ソ in Shift_JIS
    const std::string backslash = folder.MakeDirectory("a\\b");
    // 256 characters is one more than the file system allows for a name.
    const std::string longName(256, 'x');
    struct Row {
        const char* label;
        std::vector<std::string> paths;
        int ok;
        std::string result;
        unsigned error;
    };
    // One file comes back as its full path and two NULs. Several files come back as the folder, a
    // NUL, each name and a NUL, then a final NUL, with names kept in picked order. A path outside
    // the first file's folder is dropped, and every failure leaves the result untouched.
    const Row rows[] = {
        {"one file", {d + "/a.txt"}, 1, d + "/a.txt\0\0"s, 0},
        {"one file in the root", {"/a.txt"}, 1, "/a.txt\0\0"s, 0},
        {"several files", {d + "/b", d + "/a"}, 1, d + "\0b\0a\0\0"s, 0},
        {"several files in the root", {"/a", "/b"}, 1, "/\0a\0b\0\0"s, 0},
        {"a path in another folder is left out", {d + "/a", "/e/b", d + "/c"}, 1, d + "\0a\0c\0\0"s, 0},
        {"names keep their own bytes", {d + "/写真〜.jpg", d + "/caf\xC3\xA9"}, 1,
         d + "\0写真〜.jpg\0caf\xC3\xA9\0\0"s, 0},
        {"a Shift_JIS folder: its trail byte 0x5C is no separator", {so + "/a"}, 1, so + "/a\0\0"s, 0},
        {"several names holding a backslash are bare names", {d + "/a\\b", d + "/c"}, 1, d + "\0a\\b\0c\0\0"s, 0},
        {"one name holding a backslash cannot be split", {d + "/a\\b"}, 0, "untouched", FNERR_INVALIDFILENAME},
        {"a folder holding a backslash", {backslash + "/a", backslash + "/b"}, 0, "untouched",
         FNERR_INVALIDFILENAME},
        {"a name longer than the file system allows", {d + "/" + longName}, 0, "untouched", FNERR_INVALIDFILENAME},
        {"a name through a folder that does not exist", {d + "/missing/a.txt"}, 0, "untouched",
         FNERR_INVALIDFILENAME},
        {"nothing picked is no choice", {}, 0, "untouched", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Both start at values no row expects, so each check proves the call wrote them.
        int ok = -1;
        unsigned error = 1;
        EXPECT_EQ(Picked(row.paths, ok, error), row.result);
        EXPECT_EQ(ok, row.ok);
        EXPECT_EQ(error, row.error);
    }
}

// The limit counts the whole result with its NULs, as the buffer of 2048
// bytes held it in the code page: a Japanese name counts two bytes a
// character although its UTF-8 takes three.
TEST(FileOpenDialog, ReportsAResultOverTheLimitAndLeavesTheOldOne)
{
    struct Row {
        const char* label;
        std::string stem;     // every name is the stem and a 5-digit number
        size_t cp932Length;  // of one name with its NUL
    };
    const Row rows[] = {
        {"ASCII names", "file", 10},
        {"Japanese names", "写真", 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const std::string directory = "/tmp";
        std::vector<std::string> paths;
        // The count starts with the folder's NUL and the final NUL. With the 2048 of the comment
        // above, "/tmp" gives 6 and 204 names of 10 make 2046. The last name is then one 'x', and
        // with its NUL the total is exactly 2048.
        size_t size = directory.size() + 2;
        for (int i = 0; size + row.cp932Length <= kOpenFileBufferSize; ++i) {
            char number[16];
            std::snprintf(number, sizeof number, "%05d", i);
            paths.push_back(directory + "/" + row.stem + number);
            size += row.cp932Length;
        }
        paths.push_back(directory + "/" + std::string(kOpenFileBufferSize - size - 1, 'x'));
        int ok = 0;
        unsigned error = 1;
        const std::string fits = Picked(paths, ok, error);
        EXPECT_EQ(ok, 1);
        EXPECT_EQ(error, 0u);
        // At least, not equal: the Japanese names take more bytes in UTF-8 than in the code page
        // the limit counts.
        EXPECT_GE(fits.size(), kOpenFileBufferSize);

        // One byte more puts the total one past the limit.
        paths.back() += 'x';
        EXPECT_EQ(Picked(paths, ok, error), "untouched");
        EXPECT_EQ(ok, 0);
        EXPECT_EQ(error, FNERR_BUFFERTOOSMALL);
    }
}

TEST(FileOpenDialog, CancelIsErrorZeroAndRecordsTheRequest)
{
    // The log is emptied so that the run checked below is the only one in it.
    scripted_modal::ClearLog();
    ExpectPick({"/d/a"}, Qt::Key_Escape);
    OpenFileRequest request;
    request.title = CString(u8"ファイルを選択");
    request.initialDir = CString("\"quoted\"");
    std::string result = "untouched";
    EXPECT_EQ(GetOpenFileName(request, result), 0);
    // Error zero is what tells a cancel apart from a failure, which also returns 0.
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_EQ(result, "untouched");
    ASSERT_EQ(scripted_modal::Log().size(), 1u);
    const ModalRun& run = scripted_modal::Log().front();
    EXPECT_EQ(run.kind, ModalKind::FileOpen);
    EXPECT_EQ(run.caption.Bytes(), CString(u8"ファイルを選択").Bytes());
    // The initial folder is passed on byte for byte, quotes and all.
    EXPECT_EQ(run.initialPath.Bytes(), "\"quoted\"");
    // Zero unscripted runs means no modal dialog came up without a script waiting for it.
    EXPECT_EQ(scripted_modal::UnscriptedRuns(), 0);
}

TEST(FolderBrowser, HandsBackTheChosenFolderOrNothing)
{
    struct Row {
        const char* label;
        std::vector<std::string> paths;
        Qt::Key key;
        bool chosen;
        std::string path;
    };
    const Row rows[] = {
        {"a folder", {"/home/me/写真〜"}, Qt::Key_Return, true, "/home/me/写真〜"},
        {"a Shift_JIS folder keeps its bytes", {"/home/\x83\x5C"}, Qt::Key_Return, true, "/home/\x83\x5C"},
        {"a folder holding a backslash has no path here", {"/home/a\\b"}, Qt::Key_Return, false, "untouched"},
        {"the root", {"/"}, Qt::Key_Return, true, "/"},
        {"cancelled", {"/home"}, Qt::Key_Escape, false, "untouched"},
        {"no file-system path", {}, Qt::Key_Return, false, "untouched"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        ExpectPick(row.paths, row.key);
        FolderBrowserRequest request;
        request.title = CString(u8"フォルダを選択してください");
        request.preselect = CString("\\");
        CString path("untouched");
        // On a cancel, a missing path or a name with a backslash, the call returns false and path
        // keeps "untouched".
        EXPECT_EQ(ShowFolderBrowser(request, path), row.chosen);
        EXPECT_EQ(path.Bytes(), row.path);
    }
}

}  // namespace
