#pragma once
// The program's command line: sorabun [--help | --version] [FOLDER | FILE…].

#include <string>
#include <string_view>
#include <vector>

enum class CommandAction {
    Open,           // paths, perhaps none
    Help,
    Version,
    UnknownOption,  // option holds it
};

struct CommandLine {
    CommandAction action = CommandAction::Open;
    std::vector<std::string> paths;
    std::string option;
};

// args without the program's own name. The first of --help and --version
// wins over the paths; after "--" every argument is a path, so a file named
// "-x" can be given as "-- -x" (or "./-x"). A lone "-" is a path.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// path against the current directory cwd, without asking the file system:
// "." components and repeated or trailing "/" go, ".." stays (it may climb
// out of a symbolic link). ("/home/u", "photos/") -> "/home/u/photos";
// ("/home/u", ".") -> "/home/u"; ("/", "/") -> "/".
std::string AbsolutePath(std::string_view cwd, std::string_view path);

// What --help prints.
extern const char* const kCommandLineHelp;
