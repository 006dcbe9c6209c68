#include "PathMapping.h"

#include "CharacterWalk.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return {};
}

// "~" alone or before a separator, as every shell and file chooser reads it;
// "~user", "a~" and a "~" further on are names. A folder named "~" in the
// current directory is what such a text has always named here, so it wins.
bool StartsAtHome(std::string_view text)
{
    if (text.empty() || text.front() != '~')
        return false;
    if (text.size() > 1 && text[1] != '/' && text[1] != '\\')
        return false;
    struct stat st;
    return !(stat("~", &st) == 0 && S_ISDIR(st.st_mode));
}

// Every separator character becomes one "/" however many stand together.
std::optional<std::string> CollapseSeparators(std::string_view text, FolderLean lean, bool backslashSeparates)
{
    // The OS would cut the path at a NUL; a path is used whole or not at all.
    if (text.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::string native;
    native.reserve(text.size());
    CharacterWalk walk(text, lean);
    Character character;
    while (walk.Next(character)) {
        const bool separator = character.Is('/') || (backslashSeparates && character.Is('\\'));
        if (!separator) {
            native += character.bytes;
            continue;
        }
        if (native.empty() || native.back() != '/')
            native += '/';
    }
    return native;
}

}  // namespace

std::optional<std::string> NativePath(const CString& path)
{
    const std::string_view text = path.Bytes();
    const std::string home = StartsAtHome(text) ? HomeFolder() : std::string();
    if (home.empty())
        return CollapseSeparators(text, path.Lean(), true);
    return CollapseSeparators(home + std::string(text.substr(1)), path.Lean(), true);
}

std::optional<std::string> NativeRelativePath(const CString& name)
{
    if (HoldsBackslash(name))
        return std::nullopt;
    std::optional<std::string> entry = CollapseSeparators(name.Bytes(), name.Lean(), false);
    if (entry && !entry->empty() && entry->front() == '/')
        entry->erase(0, 1);
    return entry;
}

std::optional<std::string> NativeEntryPath(const CString& directory, const CString& name)
{
    std::optional<std::string> native = NativePath(directory);
    const std::optional<std::string> entry = NativeRelativePath(name);
    if (!native || !entry)
        return std::nullopt;
    // The name walks on its own: next to the directory's bytes a Shift_JIS
    // name could read otherwise.
    if (native->empty() || native->back() != '/')
        *native += '/';
    *native += *entry;
    return native;
}

bool HoldsBackslash(const CString& name)
{
    return name.ReverseFind('\\') >= 0;
}
