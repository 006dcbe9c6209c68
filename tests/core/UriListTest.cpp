/*
 * Checks ParseUriList on text/uri-list text. Lines end in CRLF or LF, and blank and # lines are
 * skipped. A file URL with an empty host or localhost becomes a local path whose percent escapes
 * are decoded to raw bytes with no charset check. Any other URL is kept verbatim and marked
 * remote.
 */
#include "UriList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// How gtest shows an entry in a failure.
void PrintTo(const UriListEntry& entry, std::ostream* os)
{
    *os << (entry.local ? "local " : "remote ") << '"' << entry.path << '"';
}

namespace {

struct Row {
    const char* label;
    std::string text;
    std::vector<UriListEntry> expected;
};

TEST(UriList, LocalPathsAsBytesOthersRefused)
{
    // A % not followed by two hex digits is kept as is. %00 decodes to a real NUL, which is why
    // that row builds its expected path with an explicit length of 4.
    const Row rows[] = {
        {"one folder, CRLF as the format asks", "file:///home/u/photos\r\n", {{"/home/u/photos", true}}},
        {"LF only, no line end at the last", "file:///a\nfile:///b", {{"/a", true}, {"/b", true}}},
        {"UTF-8 name percent-encoded", "file:///p/%E5%86%99%E7%9C%9F.jpg\r\n", {{"/p/写真.jpg", true}}},
        {"Shift_JIS bytes stay bytes", "file:///p/%83%5C.txt\r\n", {{"/p/\x83\x5C.txt", true}}},
        {"space, percent and hash", "file:///a%20b%25c%23d\r\n", {{"/a b%c#d", true}}},
        {"lower-case hex", "file:///%e3%81%82\r\n", {{"/あ", true}}},
        {"a stray percent is kept", "file:///100%\r\nfile:///50%zz\r\n", {{"/100%", true}, {"/50%zz", true}}},
        {"localhost is this machine", "file://localhost/etc\r\n", {{"/etc", true}}},
        {"scheme in capitals", "FILE:///etc\r\n", {{"/etc", true}}},
        {"comments and empty lines skipped", "# from a file manager\r\n\r\nfile:///x\r\n", {{"/x", true}}},
        {"another host", "file://nas/share/a.jpg\r\n", {{"file://nas/share/a.jpg", false}}},
        {"sftp", "sftp://host/home/a.jpg\r\n", {{"sftp://host/home/a.jpg", false}}},
        {"http beside a local file", "file:///a\r\nhttp://example.org/b\r\n",
         {{"/a", true}, {"http://example.org/b", false}}},
        {"file: without a path", "file://\r\n", {{"file://", false}}},
        {"an encoded NUL is kept for the lookup to refuse", "file:///a%00b\r\n", {{std::string("/a\0b", 4), true}}},
        {"nothing", "", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Compares whole entry vectors, so order, count and the local flag all matter; PrintTo
        // shows each entry on failure.
        EXPECT_EQ(ParseUriList(row.text), row.expected);
    }
}

}  // namespace
