#pragma once
// The lookup and the move inside the folder a directory text names at this
// moment, as the tests of each name and each move want them: the program
// itself always works inside the folder its list was filled from.

#include "FileFinder.h"
#include "FolderHandle.h"
#include "MoveFile.h"
#include "PathMapping.h"

#include <optional>
#include <string>

inline bool FindInDirectory(FileFinder& finder, const CString& directory, const CString& name,
                            WIN32_FIND_DATAA& record)
{
    return finder.FindFileIn(FolderHandle::Open(directory).Reopen(), name, record);
}

inline MoveResult MoveInDirectory(const CString& directory, const CString& from, const CString& to,
                                  const NoReplaceRename& rename = NoReplaceRename())
{
    const std::optional<std::string> native = NativePath(directory);
    if (!native)
        return MoveResult(MoveError::Unmappable, 0);
    // An empty directory text joins names from the root, as a leading separator does.
    return MoveFileIn(FolderHandle::OpenNative(native->empty() ? std::string("/") : *native), from, to, std::nullopt,
                      rename);
}
