// The program's texts as Linux paths, on any bytes: only separator
// characters turn into "/", every other byte stays as it was, and a name
// holding a "\" never turns into a path at all, so it cannot lead to another
// file.
//
// Input: a directory text, a NUL, then a name.

#include "PathMapping.h"

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "TextOracle.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The text with every separator character taken out, as NativePath should
// leave it once its own slashes are taken out too.
std::string WithoutSeparators(std::string_view text, bool backslashSeparates)
{
    std::string rest;
    for (const oracle::Character& character : oracle::Characters(text)) {
        const std::string_view bytes = text.substr(character.start, character.length);
        if (bytes == "/" || (backslashSeparates && bytes == "\\"))
            continue;
        rest += bytes;
    }
    return rest;
}

std::string WithoutSlashes(std::string_view path)
{
    std::string rest;
    for (char ch : path) {
        if (ch != '/')
            rest += ch;
    }
    return rest;
}

// "~" alone or before a separator at the start stands for the home folder.
bool StartsAtHome(std::string_view text)
{
    return !text.empty() && text[0] == '~' && (text.size() == 1 || text[1] == '/' || text[1] == '\\');
}

void CheckNativePath(std::string_view text)
{
    const std::optional<std::string> native = NativePath(CString::FromBytes(text));
    FUZZ_REQUIRE(native.has_value() == (text.find('\0') == std::string_view::npos),
                 "a text without a NUL names no path, or one with a NUL does");
    if (!native)
        return;
    FUZZ_REQUIRE(native->find("//") == std::string::npos, "a native path holds an empty component");
    std::string meant(text);
    if (StartsAtHome(text)) {
        const char* home = std::getenv("HOME");
        if (!home || !*home)
            return;  // the home folder then comes from the user database
        meant = home + meant.substr(1);
    }
    FUZZ_REQUIRE(WithoutSlashes(*native) == WithoutSeparators(meant, true),
                 "a native path changes other bytes than the separators");
    FUZZ_REQUIRE(native->starts_with('/') == (!meant.empty() && (meant[0] == '/' || meant[0] == '\\')),
                 "a leading separator is not the root");
}

void CheckEntryPath(std::string_view directory, std::string_view name)
{
    const std::optional<std::string> native =
        NativeEntryPath(CString::FromBytes(directory), CString::FromBytes(name));
    if (oracle::HasCharacter(name, '\\')) {
        FUZZ_REQUIRE(!native, "a name holding a backslash names a path");
        return;
    }
    if (!native)
        return;  // a NUL
    const std::optional<std::string> base = NativePath(CString::FromBytes(directory));
    FUZZ_REQUIRE(base && native->starts_with(*base), "the entry is not under its directory");
    FUZZ_REQUIRE(WithoutSlashes(native->substr(base->size())) == WithoutSeparators(name, false),
                 "the name's bytes are not the entry's");
    FUZZ_REQUIRE(native->find("//") == std::string::npos, "an entry path holds an empty component");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::string_view directory = input.Piece();
    const std::string_view name = input.Rest();
    CheckNativePath(directory);
    CheckNativePath(name);
    CheckEntryPath(directory, name);
    return 0;
}
