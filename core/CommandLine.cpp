/*
 * Turns the program's arguments into an action and a list of paths, and makes a path absolute
 * against a working directory without asking the file system. ParseCommandLine stops at the first
 * option it acts on. AbsolutePath returns the joined text at once when it is already plain, and
 * otherwise rebuilds it part by part.
 */
#include "CommandLine.h"

CommandLine ParseCommandLine(const std::vector<std::string>& args)
{
    CommandLine line;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        // An argument shorter than two bytes or not starting with '-' is a path, so a lone "-" is
        // one too.
        if (optionsEnded || arg.size() < 2 || arg.front() != '-') {
            line.paths.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            line.action = CommandAction::Help;
            return line;
        }
        if (arg == "--version") {
            line.action = CommandAction::Version;
            return line;
        }
        // Any other dash argument ends parsing; the paths gathered before it stay in line.
        line.action = CommandAction::UnknownOption;
        line.option = arg;
        return line;
    }
    return line;
}

namespace {

// Absolute, with no empty or "." part: what the joining below would make of
// it already. Most paths a file manager or a shell's glob hand over are.
bool IsPlainAbsolute(std::string_view path)
{
    if (path == "/")
        return true;
    if (!path.starts_with('/'))
        return false;
    // Each slash starts a part that runs to the next slash or the end: "/a//b" has an empty part
    // between its slashes and "/a/" an empty last part, so both take the slow way.
    for (std::size_t slash = 0; slash != std::string_view::npos; slash = path.find('/', slash + 1)) {
        const std::string_view part = path.substr(slash + 1, path.find('/', slash + 1) - slash - 1);
        if (part.empty() || part == ".")
            return false;
    }
    return true;
}

}  // namespace

std::string AbsolutePath(std::string_view cwd, std::string_view path)
{
    std::string joined;
    joined.reserve(cwd.size() + 1 + path.size());
    if (path.empty() || path.front() != '/') {
        joined = cwd;
        joined += '/';
    }
    joined += path;
    if (IsPlainAbsolute(joined))
        return joined;

    std::string result;
    result.reserve(joined.size());
    size_t start = 0;
    // The `<=` reads the part after the last slash; "/home/u/./x" keeps "home", "u" and "x" and
    // becomes "/home/u/x".
    while (start <= joined.size()) {
        size_t end = joined.find('/', start);
        if (end == std::string::npos)
            end = joined.size();
        const std::string_view part = std::string_view(joined).substr(start, end - start);
        if (!part.empty() && part != ".") {
            result += '/';
            result += part;
        }
        start = end + 1;
    }
    // Every part was dropped ("/" with "."), so the root is left.
    return result.empty() ? "/" : result;
}

const char* const kCommandLineHelp =
    "使い方: sorabun [フォルダ | ファイル…]\n"
    "フォルダを一つ渡すとそのファイルを、一つのフォルダのファイルを渡すとそれらを一覧に並べて開きます。\n"
    "\n"
    "  --help     この説明を表示して終了します\n"
    "  --version  バージョンを表示して終了します\n";
