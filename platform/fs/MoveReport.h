#pragma once
// What a failed move leaves for a person's report: the program shows one
// message for every failure, so the cause goes to standard error as one line.

#include "CString.h"
#include "FolderHandle.h"
#include "MoveFile.h"

#include <string>

// "sorabun: cannot rename \"/home/me/写真/a.jpg\" to \"b.jpg\": the new name is
// taken (File exists)". The folder's path is the one it was known by; a
// byte that is neither printable ASCII nor part of valid UTF-8 shows as \xNN,
// so that a Shift_JIS name can be told from its UTF-8 twin. No newline.
std::string MoveFailureLine(const FolderHandle& folder, const CString& from, const CString& to,
                            const MoveResult& result);
