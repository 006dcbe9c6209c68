/*
 * Checks ParseCommandLine, which turns the argument list into an action, the paths to open and any
 * unknown option. A help or version option anywhere beats the paths, the first of them wins, and
 * "--" makes the arguments after it paths. Also checks AbsolutePath, which joins a path to the
 * current directory. It drops "." parts and doubled or trailing separators but leaves ".." for the
 * file system to resolve.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ParseRow {
    const char* label;
    std::vector<std::string> args;
    CommandAction action;
    std::vector<std::string> paths;
    std::string option;
};

TEST(CommandLine, Parse)
{
    using enum CommandAction;
    const ParseRow rows[] = {
        {"nothing", {}, Open, {}, ""},
        {"a folder", {"photos"}, Open, {"photos"}, ""},
        {"files in their order", {"b.jpg", "a.jpg"}, Open, {"b.jpg", "a.jpg"}, ""},
        {"help", {"--help"}, Help, {}, ""},
        {"short help", {"-h"}, Help, {}, ""},
        {"version", {"--version"}, Version, {}, ""},
        {"help after a path still helps", {"a", "--help"}, Help, {}, ""},
        {"the first option wins", {"--version", "--help"}, Version, {}, ""},
        {"unknown option", {"--verbose", "a"}, UnknownOption, {}, "--verbose"},
        {"a file named like an option after --", {"--", "--help", "-x"}, Open, {"--help", "-x"}, ""},
        {"a lone dash is a path", {"-"}, Open, {"-"}, ""},
        {"Japanese path", {"写真"}, Open, {"写真"}, ""},
    };
    for (const ParseRow& row : rows) {
        SCOPED_TRACE(row.label);
        const CommandLine line = ParseCommandLine(row.args);
        EXPECT_EQ(line.action, row.action);
        // Paths are compared only for Open; for Help, Version and UnknownOption the test does not
        // check them.
        if (row.action == Open) {
            EXPECT_EQ(line.paths, row.paths);
        }
        // The option is compared for every row: it is empty except when an unknown option is
        // reported, as "--verbose" is here.
        EXPECT_EQ(line.option, row.option);
    }
}

struct PathRow {
    const char* label;
    const char* cwd;
    const char* path;
    const char* expected;
};

TEST(CommandLine, AbsolutePath)
{
    // An absolute path ignores the cwd, so "/tmp/a" stays as it is. From the cwd "/" the result is
    // "/a" with a single slash. A backslash is an ordinary name byte here, not a separator.
    const PathRow rows[] = {
        {"relative", "/home/u", "photos", "/home/u/photos"},
        {"trailing separator", "/home/u", "photos/", "/home/u/photos"},
        {"dot", "/home/u", ".", "/home/u"},
        {"dot inside", "/home/u", "./a/./b", "/home/u/a/b"},
        {"dot at the end", "/home/u", "a/.", "/home/u/a"},
        {"names that start with a dot", "/home/u", ".a/..b/...", "/home/u/.a/..b/..."},
        {"doubled separators", "/home/u", "a//b", "/home/u/a/b"},
        {"dot-dot kept for the file system", "/home/u", "../x", "/home/u/../x"},
        {"absolute ignores the cwd", "/home/u", "/tmp/a", "/tmp/a"},
        {"the root", "/home/u", "/", "/"},
        {"from the root", "/", "a", "/a"},
        {"a backslash is part of a name", "/d", "a\\b", "/d/a\\b"},
    };
    for (const PathRow& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(AbsolutePath(row.cwd, row.path), row.expected);
    }
}

}  // namespace
