/*
 * Mounts the Python file system broken_listing_fs.py on a folder inside its own scratch directory,
 * or records in m_unavailable why it cannot. The destructor unmounts it only when m_mount is still
 * set.
 */
#include "BrokenListing.h"

#include "Programs.h"
#include "WaitUntil.h"

#include <sys/stat.h>
#include <unistd.h>

BrokenListing::BrokenListing(int files)
{
    // Without read and write access to /dev/fuse, nothing below could mount anything.
    if (access("/dev/fuse", R_OK | W_OK) != 0) {
        m_unavailable = "no usable /dev/fuse here, so no FUSE file system can be mounted";
        return;
    }
    m_unmount = FindProgram({"fusermount3", "fusermount"});
    // RunQuietly returns nonzero only when both imports fail.
    if (m_unmount.empty() || RunQuietly("/usr/bin/python3 -c 'import fusepy' || /usr/bin/python3 -c 'import fuse'")) {
        m_unavailable = "python3-fusepy and fusermount (fuse3) are needed";
        return;
    }
    m_mount = m_scratch.MakeDirectory("card");
    const int status = RunQuietly("/usr/bin/python3 " + Quoted(BROKEN_LISTING_FS) + " " + Quoted(m_mount) + " " +
                                  std::to_string(files));
    // A zero exit status is not taken as proof of a mount; the folder is polled until it sits on
    // another device.
    if (status != 0 || !WaitUntil([this] { return IsMounted(); })) {
        m_unavailable = "broken_listing_fs.py could not mount here (status " + std::to_string(status) + ")";
        // Clearing the path keeps the destructor from unmounting a folder that was never mounted.
        m_mount.clear();
    }
}

BrokenListing::~BrokenListing()
{
    // A normal unmount is retried until it succeeds or WaitUntil gives up; only then is the lazy
    // -z unmount used.
    if (!m_mount.empty() && !WaitUntil([this] { return RunQuietly(m_unmount + " -u " + Quoted(m_mount)) == 0; }))
        RunQuietly(m_unmount + " -u -z " + Quoted(m_mount));
}

bool BrokenListing::IsMounted() const
{
    struct stat inside;
    struct stat outside;
    // A mounted folder reports a different st_dev from the scratch directory that contains it.
    return stat(m_mount.c_str(), &inside) == 0 && stat(m_scratch.Path().c_str(), &outside) == 0 &&
        inside.st_dev != outside.st_dev;
}
