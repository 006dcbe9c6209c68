#pragma once
// A folder whose listing breaks off half way, as a failing card's can: a
// FUSE file system of its own (broken_listing_fs.py) whose root holds a few
// empty files, f000.txt and on, and whose listing fails with EIO once the
// first part has been read. Unmounted when it goes.

#include "TempDirectory.h"

#include <string>

class BrokenListing {
public:
    explicit BrokenListing(int files = 10);
    ~BrokenListing();
    BrokenListing(const BrokenListing&) = delete;
    BrokenListing& operator=(const BrokenListing&) = delete;

    // Why none could be mounted here (no /dev/fuse, no python3-fusepy);
    // empty when it is mounted.
    const std::string& Unavailable() const { return m_unavailable; }
    const std::string& Path() const { return m_mount; }

private:
    bool IsMounted() const;

    TempDirectory m_scratch;  // first made, last removed: the mount is inside
    std::string m_mount;
    std::string m_unmount;
    std::string m_unavailable;
};
