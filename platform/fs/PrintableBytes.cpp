/*
 * Walks the bytes once, copying printable ASCII and whole valid UTF-8 sequences as they stand and
 * writing every other byte as \xNN.
 */
#include "PrintableBytes.h"

#include "Utf8Sequence.h"

#include <cstdio>

std::string PrintableBytes(std::string_view bytes)
{
    std::string out;
    for (size_t pos = 0; pos < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[pos]);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\' && byte != '"') {
            out += static_cast<char>(byte);
            ++pos;
            continue;
        }
        char32_t codePoint = 0;
        // Only a byte of 0x80 or above may start a sequence; a length of 0 falls to the escape
        // below.
        if (const size_t length = byte >= 0x80 ? Utf8Sequence(bytes.substr(pos), codePoint) : 0) {
            out.append(bytes.substr(pos, length));
            pos += length;
            continue;
        }
        // Eight bytes hold "\x", two hex digits and the NUL, e.g. \x0A for a newline.
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
        out += escaped;
        ++pos;
    }
    return out;
}
