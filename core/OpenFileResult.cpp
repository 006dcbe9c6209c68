/*
 * Reads and writes the file-open dialog's result, a run of NUL-terminated pieces. The byte after
 * the first piece's NUL tells the form. If there is no byte there, or a NUL, the piece is one full
 * path, split at its last separator. Otherwise the piece is a directory, followed by names until
 * an empty piece. The builder writes the same two forms, so a built result parses back the same
 * way.
 */
#include "OpenFileResult.h"

#include "Separators.h"

namespace {

// The NUL-terminated piece at pos, and pos moved past its NUL.
std::string_view NextPiece(std::string_view result, size_t& pos)
{
    if (pos >= result.size())
        return {};
    const size_t end = result.find('\0', pos);
    // With no NUL left, the piece runs to the end of the bytes, because npos as a length takes the
    // rest.
    const std::string_view piece = result.substr(pos, end == std::string_view::npos ? end : end - pos);
    // Past the end when no NUL was found, so the callers' bounds checks stop.
    pos = end == std::string_view::npos ? result.size() : end + 1;
    return piece;
}

}  // namespace

void SplitPickedPath(const CString& path, CString& directory, CString& name)
{
    const int separator = LastSeparator(path.Bytes());
    name = path.Mid(separator + 1);
    directory = path.Left(separator == 0 ? 1 : separator);
}

PickedFiles ParseOpenFileResult(std::string_view result)
{
    PickedFiles picked;
    size_t pos = 0;
    const CString first = CString::FromBytes(NextPiece(result, pos));
    // For "/d/a\0\0", pos becomes 5 and result[5] is NUL, so this is one file.
    if (pos >= result.size() || result[pos] == '\0') {
        picked.form = PickedForm::OneFile;
        CString name;
        SplitPickedPath(first, picked.directory, name);
        picked.names.push_back(name);
        return picked;
    }
    picked.form = PickedForm::SeveralFiles;
    picked.directory = first;
    // Stops at the empty piece of the closing double NUL, or where the bytes end.
    while (pos < result.size() && result[pos] != '\0')
        picked.names.push_back(CString::FromBytes(NextPiece(result, pos)));
    return picked;
}

std::string BuildOpenFileResult(const CString& directory, const std::vector<CString>& names)
{
    std::string result;
    // A single name is written as a full path, so the parser sees the second NUL at once and reads
    // one file.
    if (names.size() == 1) {
        result = directory.Bytes();
        if (!EndsWithSeparator(directory.Bytes()))
            result += '/';
        result += names.front().Bytes();
        result += '\0';
        result += '\0';
        return result;
    }
    result = directory.Bytes();
    result += '\0';
    for (const CString& name : names) {
        result += name.Bytes();
        result += '\0';
    }
    // This NUL ends the list: the parser stops at this empty piece.
    result += '\0';
    return result;
}
