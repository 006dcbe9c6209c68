// What the command line opens, the paths read against the current
// directory as a shell gives them: one folder is one folder however its
// path is spelt, and an empty path names nothing.

#include "CommandLinePlan.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

TEST(CommandLinePlan, PathsAsAShellGivesThem)
{
    TempDirectory root;
    root.MakeDirectory("one");
    root.MakeDirectory("two");
    root.Write("one/a.jpg", "");
    root.Write("one/b.jpg", "");
    root.Write("two/c.jpg", "");
    ASSERT_EQ(symlink("one", root.Path("link").c_str()), 0);
    const std::string cwd = root.Path("one");
    struct Row {
        const char* label;
        std::vector<std::string> paths;
        OpenAction action;
        std::string directory;
        std::vector<std::string> names;
    };
    const Row rows[] = {
        {"./a.jpg ../one/b.jpg", {"./a.jpg", "../one/b.jpg"}, OpenAction::Files, cwd, {"a.jpg", "b.jpg"}},
        {"a.jpg ../link/b.jpg", {"a.jpg", "../link/b.jpg"}, OpenAction::Files, cwd, {"a.jpg", "b.jpg"}},
        {". ../one", {".", "../one"}, OpenAction::Folder, cwd, {}},
        {"a.jpg ../two/c.jpg", {"a.jpg", "../two/c.jpg"}, OpenAction::FilesOfSeveralFolders, "", {}},
        {"''", {""}, OpenAction::Missing, "", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const OpenPlan plan = PlanCommandLine(cwd, row.paths);
        EXPECT_EQ(plan.action, row.action);
        EXPECT_EQ(plan.directory.Bytes(), row.directory);
        std::vector<std::string> names;
        for (const CString& name : plan.names)
            names.push_back(name.Bytes());
        EXPECT_EQ(names, row.names);
    }
}

}  // namespace
