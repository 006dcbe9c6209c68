#include "MoveReport.h"

#include <cstdio>
#include <cstring>

namespace {

// The length of the valid UTF-8 sequence at pos, or 0.
size_t Utf8SequenceAt(std::string_view bytes, size_t pos)
{
    const auto lead = static_cast<unsigned char>(bytes[pos]);
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (pos + length > bytes.size())
        return 0;
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[pos + i]);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

std::string Printable(std::string_view bytes)
{
    std::string out;
    for (size_t pos = 0; pos < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[pos]);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\' && byte != '"') {
            out += static_cast<char>(byte);
            ++pos;
            continue;
        }
        if (const size_t length = byte >= 0x80 ? Utf8SequenceAt(bytes, pos) : 0) {
            out.append(bytes.substr(pos, length));
            pos += length;
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
        out += escaped;
        ++pos;
    }
    return out;
}

const char* Cause(MoveError error)
{
    switch (error) {
    case MoveError::None:
        return "no error";
    case MoveError::NameTaken:
        return "the new name is taken";
    case MoveError::NotFound:
        return "the file or its folder is gone";
    case MoveError::Unmappable:
        return "a name holds \"\\\" or NUL, which no path can carry";
    case MoveError::FolderChanged:
        return "the folder's path no longer leads to the folder listed (moved, replaced or unmounted)";
    case MoveError::NotTheSameFile:
        return "another entry than the file listed has the name now";
    case MoveError::NoSpace:
        return "no free space for the temporary name a change of letter case needs";
    case MoveError::SavedUnderFreeName:
        return "the change of letter case failed half way; the file is under another free name";
    case MoveError::Refused:
        return "the file system refused";
    }
    return "unknown";
}

}  // namespace

std::string MoveFailureLine(const FolderHandle& folder, const CString& from, const CString& to,
                            const MoveResult& result)
{
    const std::string& directory = folder.Path();
    const std::string source = directory.empty() ? "(folder unknown)/" + from.Bytes()
                               : directory == "/"  ? "/" + from.Bytes()
                                                   : directory + "/" + from.Bytes();
    std::string line = "sorabun: cannot rename \"" + Printable(source) + "\" to \"" + Printable(to.Bytes()) +
                       "\": " + Cause(result.error);
    if (result.error == MoveError::SavedUnderFreeName)
        line += ": \"" + Printable(result.landedAs.Bytes()) + "\"";
    if (result.errnoValue != 0)
        line += std::string(" (") + std::strerror(result.errnoValue) + ")";
    return line;
}
