/*
 * Checks PlanOpening, which turns the paths given on a command line into one action: open one
 * folder, open files of one folder, or a refusal of a named kind. It also checks MissingPathLines,
 * which words each path that cannot be looked up. The fixture builds a small tree holding a
 * symlink, and Given turns each row's relative path into a GivenPath inside it, or into a
 * non-local one when it starts with "!". For the Folder and Files actions the rows also compare
 * the directory and the names. The missing-path test checks that one unreachable path makes the
 * whole plan Missing.
 */
#include "OpenPlan.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

namespace {

// Paths inside the test's folder: "a/x.jpg"; a leading "!" marks a URL of
// another machine, taken as it stands.
struct Row {
    const char* label;
    // Paths relative to the test folder, in the order they are given, or "!"-marked URLs.
    std::vector<std::string> given;
    OpenAction action;
    std::string directory;  // inside the test folder; "" when refused
    // Names within the directory, in the order given, duplicates kept.
    std::vector<std::string> names;
};

class OpenPlanTest : public testing::Test {
protected:
    void SetUp() override
    {
        // "back\\slash" makes a Linux folder whose name holds a literal backslash, which the
        // program's texts cannot name.
        for (const char* folder : {"a", "b", "a/sub", "写真", "back\\slash"})
            m_folder.MakeDirectory(folder);
        for (const char* file : {"a/x.jpg", "a/y.jpg", "a/写真.jpg", "b/z.jpg", "back\\slash/f", "top.txt"})
            m_folder.Write(file, "");
        // link-to-b leads to b, so a path through the link and one through b reach the same
        // folder.
        ASSERT_EQ(symlink(m_folder.Path("b").c_str(), m_folder.Path("link-to-b").c_str()), 0);
    }

    // The second field tells a local path (true) from a URL taken as it stands (false); the "!"
    // itself is stripped.
    std::vector<GivenPath> Given(const std::vector<std::string>& paths) const
    {
        std::vector<GivenPath> given;
        for (const std::string& path : paths) {
            if (path.starts_with('!'))
                given.push_back({path.substr(1), false});
            else
                given.push_back({m_folder.Path(path), true});
        }
        return given;
    }

    TempDirectory m_folder;
};

TEST_F(OpenPlanTest, OneFolderOrFilesOfOneFolderOrNothing)
{
    using enum OpenAction;
    // Different spellings of one folder count as one: "a/sub/../y.jpg" joins "a/x.jpg" as Files in
    // "a". With a link, the directory is spelt as the first path gave it ("link-to-b"), and
    // "z.jpg" appears twice because both paths are kept. One remote path anywhere makes the whole
    // plan NotLocal.
    const Row rows[] = {
        {"one folder", {"a"}, Folder, "a", {}},
        {"one folder with a trailing slash", {"a/"}, Folder, "a", {}},
        {"a Japanese folder", {"写真"}, Folder, "写真", {}},
        {"a link to a folder is a folder", {"link-to-b"}, Folder, "link-to-b", {}},
        {"one file", {"a/x.jpg"}, Files, "a", {"x.jpg"}},
        {"files in the order given", {"a/y.jpg", "a/写真.jpg", "a/x.jpg"}, Files, "a", {"y.jpg", "写真.jpg", "x.jpg"}},
        {"a file at the folder's top", {"top.txt"}, Files, "", {"top.txt"}},
        {"two folders", {"a", "b"}, SeveralFolders, "", {}},
        {"a folder and its own subfolder", {"a", "a/sub"}, SeveralFolders, "", {}},
        {"a folder and a file", {"a", "b/z.jpg"}, FilesAndFolders, "", {}},
        {"a file and its folder", {"a/x.jpg", "a"}, FilesAndFolders, "", {}},
        {"files of two folders", {"a/x.jpg", "b/z.jpg"}, FilesOfSeveralFolders, "", {}},
        {"files of one folder spelt two ways", {"a/x.jpg", "a/sub/../y.jpg"}, Files, "a", {"x.jpg", "y.jpg"}},
        {"files of one folder, one through a link", {"link-to-b/z.jpg", "b/z.jpg"}, Files, "link-to-b",
         {"z.jpg", "z.jpg"}},
        {"one folder spelt two ways", {"a", "a/sub/.."}, Folder, "a", {}},
        {"a remote file", {"!sftp://host/a.jpg"}, NotLocal, "", {}},
        {"a remote file among local ones", {"a/x.jpg", "!http://example.org/y.jpg"}, NotLocal, "", {}},
        {"a folder whose name holds a backslash", {"back\\slash"}, UnusableFolder, "", {}},
        {"files of such a folder", {"back\\slash/f"}, UnusableFolder, "", {}},
        {"nothing", {}, Nothing, "", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const OpenPlan plan = PlanOpening(Given(row.given));
        EXPECT_EQ(plan.action, row.action);
        // Directory and names are compared only for the two actions that open something.
        if (row.action != Folder && row.action != Files)
            continue;
        // An empty directory in a row stands for the test folder itself, as for "top.txt".
        const std::string expected = row.directory.empty() ? m_folder.Path() : m_folder.Path(row.directory);
        EXPECT_EQ(plan.directory.Bytes(), expected);
        std::vector<std::string> names;
        for (const CString& name : plan.names)
            names.push_back(name.Bytes());
        EXPECT_EQ(names, row.names);
    }
}

// A path that cannot be looked up refuses everything, whatever else is given,
// and each such path names itself with the reason for the command line.
TEST_F(OpenPlanTest, MissingPathsRefuseAllAndSayWhich)
{
    const struct {
        const char* label;
        std::vector<std::string> given;
        // Each unreachable path with the errno its lookup gave, e.g. ENOTDIR for "top.txt/x",
        // which passes through a file.
        std::vector<std::pair<std::string, int>> missing;
    } rows[] = {
        {"alone", {"gone.jpg"}, {{"gone.jpg", ENOENT}}},
        {"after a good file", {"a/x.jpg", "a/gone.jpg"}, {{"a/gone.jpg", ENOENT}}},
        {"beside a folder", {"a", "nowhere"}, {{"nowhere", ENOENT}}},
        {"through a file", {"top.txt/x"}, {{"top.txt/x", ENOTDIR}}},
        {"several, each in the order given", {"gone.jpg", "a/x.jpg", "top.txt/x", "b/gone.jpg"},
         {{"gone.jpg", ENOENT}, {"top.txt/x", ENOTDIR}, {"b/gone.jpg", ENOENT}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        const OpenPlan plan = PlanOpening(Given(row.given));
        EXPECT_EQ(plan.action, OpenAction::Missing);
        std::vector<std::pair<std::string, int>> missing;
        for (const MissingPath& one : plan.missing)
            missing.emplace_back(one.path, one.error);
        std::vector<std::pair<std::string, int>> expected;
        for (const auto& [path, error] : row.missing)
            expected.emplace_back(m_folder.Path(path), error);
        EXPECT_EQ(missing, expected);
    }
    // The seven-byte string embeds a NUL; if it were passed through, the OS would read only
    // ".../a", an existing folder, and the plan would not be Missing.
    const OpenPlan cut = PlanOpening({{m_folder.Path("a") + std::string("\0/x.jpg", 7), true}});
    EXPECT_EQ(cut.action, OpenAction::Missing) << "a NUL would make the OS read another path";
    const OpenPlan empty = PlanOpening({{"", true}});
    ASSERT_EQ(empty.action, OpenAction::Missing) << "an empty path names nothing";
    // The empty path is still listed, as "", so that it gets a line of its own.
    EXPECT_EQ(empty.missing.front().path, "");
}

TEST(OpenPlanReport, EachMissingPathHasALineOfItsOwn)
{
    OpenPlan plan;
    plan.action = OpenAction::Missing;
    plan.missing = {{"/d/gone.jpg", ENOENT}, {"", ENOENT}, {"/d/a.jpg/x", ENOTDIR}};
    // Lines come in the plan's order, each "sorabun: path: system message". The empty path gets a
    // fixed message of its own instead of an empty name.
    EXPECT_EQ(MissingPathLines(plan), (std::vector<std::string>{"sorabun: /d/gone.jpg: No such file or directory",
                                                                "sorabun: パスが空です",
                                                                "sorabun: /d/a.jpg/x: Not a directory"}));
}

}  // namespace
