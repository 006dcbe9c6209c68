#pragma once
// The text/uri-list a file manager hands over in a drag: one URL a line.

#include <string>
#include <string_view>
#include <vector>

// A local file's path as the file system's bytes, or a URL that names nothing
// on this machine (its text as given).
struct UriListEntry {
    std::string path;
    bool local = false;

    friend bool operator==(const UriListEntry&, const UriListEntry&) = default;
};

// Lines end in CRLF or LF; empty lines and "#" comments are skipped.
// "file:///a/%E5%86%99.jpg" and "file://localhost/a" are local, decoded to
// bytes ("%82%A0" stays the two bytes 0x82 0xA0, a Shift_JIS name);
// "sftp://host/a", "http://…" and "file://otherhost/a" are not.
std::vector<UriListEntry> ParseUriList(std::string_view text);
