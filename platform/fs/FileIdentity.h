#pragma once
// Which file an entry is: the device and inode of the entry itself, never of
// what a symbolic link points to. Renaming keeps them; a file put under the
// name since has others.

#include <cstdint>

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    bool operator==(const FileIdentity&) const = default;
};
