/*
 * Builds the one line a failed move leaves on standard error. The source path is the folder's
 * known path joined to the old name. Then comes the new name, and a cause text chosen by the error
 * kind. The name the file landed under and the errno's text follow where they apply. Every name
 * passes through PrintableBytes, so the report stays one line.
 */
#include "MoveReport.h"

#include "PrintableBytes.h"

#include <cstring>

namespace {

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
    // Reached only for a value that no case above names.
    return "unknown";
}

}  // namespace

std::string MoveFailureLine(const FolderHandle& folder, const CString& from, const CString& to,
                            const MoveResult& result)
{
    const std::string& directory = folder.Path();
    // An unknown folder shows as "(folder unknown)/a.jpg". The root gives "/a.jpg" rather than
    // "//a.jpg", and "/home/me" gives "/home/me/a.jpg".
    const std::string source = directory.empty() ? "(folder unknown)/" + from.Bytes()
                               : directory == "/"  ? "/" + from.Bytes()
                                                   : directory + "/" + from.Bytes();
    std::string line = "sorabun: cannot rename \"" + PrintableBytes(source) + "\" to \"" + PrintableBytes(to.Bytes()) +
                       "\": " + Cause(result.error);
    // Only here does the file sit under neither name, so the line says where it is now.
    if (result.error == MoveError::SavedUnderFreeName)
        line += ": \"" + PrintableBytes(result.landedAs.Bytes()) + "\"";
    // An errno of 0 adds nothing; EEXIST adds " (File exists)".
    if (result.errnoValue != 0)
        line += std::string(" (") + std::strerror(result.errnoValue) + ")";
    return line;
}
