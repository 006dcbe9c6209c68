#pragma once

#include "CString.h"
#include "FileIdentity.h"
#include "FileTime.h"

#include <cstdint>

// One entry as a listing or a lookup reports it.
struct WIN32_FIND_DATAA {
    std::uint32_t dwFileAttributes = 0;
    FILETIME ftLastWriteTime;  // a time before 1601 counts as 0
    CString cFileName;  // the bare name as stored, its bytes exactly
    FileIdentity identity;  // the entry itself, a link not followed
};
