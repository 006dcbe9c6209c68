/*
 * Splits a text/uri-list into lines and drops blank and "#" lines. A file URL with an empty or
 * localhost host becomes its percent-decoded path; any other line keeps its text and is marked not
 * local.
 */
#include "UriList.h"

#include <cctype>

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A "%" without two hex digits after it is kept as it stands.
std::string PercentDecoded(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The test i + 2 < size makes sure both hex digits exist. For "a%4" (size 3, i = 1) it
        // fails, since 3 < 3 is false, so the "%" is copied as it is.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                bytes += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        bytes += text[i];
    }
    return bytes;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        // The prefix must already be lower case, because only the text's bytes are folded.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    }
    return true;
}

UriListEntry EntryOf(std::string_view uri)
{
    constexpr std::string_view kScheme = "file://";
    if (!StartsWithNoCase(uri, kScheme))
        return {std::string(uri), false};
    const std::string_view rest = uri.substr(kScheme.size());
    const size_t slash = rest.find('/');
    const std::string_view host = rest.substr(0, slash);
    // The size check makes "localhostx" a different host rather than a match by prefix.
    const bool thisMachine = host.empty() || (host.size() == 9 && StartsWithNoCase(host, "localhost"));
    if (slash == std::string_view::npos || !thisMachine)
        return {std::string(uri), false};
    return {PercentDecoded(rest.substr(slash)), true};
}

}  // namespace

std::vector<UriListEntry> ParseUriList(std::string_view text)
{
    std::vector<UriListEntry> entries;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without "\n" ends the loop by leaving the text empty.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        entries.push_back(EntryOf(line));
    }
    return entries;
}
