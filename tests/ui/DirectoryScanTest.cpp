// Why a scan lists nothing, or not all: the window says what the person
// needs, standard error the path and the system's reason.

#include "BrokenListing.h"
#include "MainDialogFixture.h"
#include "Messages.h"
#include "UiTest.h"
#include "Utf8.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

class DirectoryScanTest : public MainDialogTest {
protected:
    // Scans typed with the button; what the message box showed and the
    // program's own lines on standard error (the toolkit may add its own).
    std::string Scan(const std::string& typed, SeenMessage& seen)
    {
        ReplaceText(IDC_DIRECTORY, Q(typed));
        ExpectMessageBox(seen);
        testing::internal::CaptureStderr();
        Click(IDC_ADD_ALL_FILES);
        std::istringstream errors(testing::internal::GetCapturedStderr());
        std::string ours;
        for (std::string line; std::getline(errors, line);) {
            if (line.starts_with("sorabun:"))
                ours += line + "\n";
        }
        return ours;
    }
};

TEST_F(DirectoryScanTest, AFolderThatCannotBeListedIsNamedWithItsCause)
{
    MakeFile("plain.txt");
    MakeDirectory("locked");
    const bool unprivileged = geteuid() != 0;
    ASSERT_EQ(chmod(Path("locked").c_str(), 0), 0);
    const struct {
        const char* label;
        std::string typed;
        std::string line;
        bool skip;
    } rows[] = {
        {"missing", Path("missing"), "sorabun: cannot list \"" + Path("missing") + "\": No such file or directory\n",
         false},
        {"a file", Path("plain.txt"),
         "sorabun: cannot list \"" + Path("plain.txt") + "\": Not a directory\n", false},
        {"unreadable", Path("locked") + "/", "sorabun: cannot list \"" + Path("locked") + "\": Permission denied\n",
         !unprivileged},
    };
    Run([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.label);
            if (row.skip)
                continue;  // root reads every folder
            SeenMessage seen;
            EXPECT_EQ(Scan(row.typed, seen), row.line);
            EXPECT_TRUE(seen.seen);
            EXPECT_EQ(seen.text.Bytes(), Utf8(kMsgDirectoryNotFound));
        }
    });
    chmod(Path("locked").c_str(), 0755);
}

// A listing that breaks off half way keeps what it read and must not pass
// for the whole folder.
TEST_F(DirectoryScanTest, AListingThatBreaksOffSaysTheListIsNotAll)
{
    const BrokenListing broken(10);
    if (!broken.Unavailable().empty())
        GTEST_SKIP() << broken.Unavailable();
    Run([&] {
        SeenMessage seen;
        const std::string errors = Scan(broken.Path(), seen);
        EXPECT_EQ(errors, "sorabun: the listing of \"" + broken.Path() + "\" stopped before its end: Input/output error\n");
        EXPECT_TRUE(seen.seen);
        EXPECT_EQ(seen.text.Bytes(), Utf8(kMsgListingIncomplete));
        EXPECT_EQ(Entries().size(), 10u) << "the names read before the error stay listed";
        EXPECT_TRUE(dlg.m_listFolder.HoldsFolder()) << "and can be renamed";
    });
}

}  // namespace
