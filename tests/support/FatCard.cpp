/*
 * Makes a FAT image in a scratch directory, formats it, and mounts it through fusefat on a folder
 * whose name ends with this process's id. Before mounting, it lazily unmounts any such folder left
 * behind by a process that no longer exists. m_mounted is set only after a verified mount;
 * Release, which the destructor calls, acts only while that flag is set.
 */
#include "FatCard.h"

#include "Programs.h"
#include "WaitUntil.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace {

const std::string kMountPrefix = "fat-card-of-";

}  // namespace

FatCard::FatCard(int sizeMiB)
{
    if (access("/dev/fuse", R_OK | W_OK) != 0) {
        m_unavailable = "no usable /dev/fuse here, so no FAT image can be mounted through FUSE";
        return;
    }
    const std::string fusefat = FindProgram({"fusefat"});
    const std::string mkfs = FindProgram({"mkfs.vfat", "mkfs.fat"});
    m_unmount = FindProgram({"fusermount3", "fusermount"});
    if (fusefat.empty() || mkfs.empty() || m_unmount.empty()) {
        m_unavailable = "fusefat, mkfs.vfat (dosfstools) and fusermount (fuse3) are needed";
        return;
    }
    // This cleanup runs before the new mount, so a card left behind by a dead run does not linger
    // beside this one.
    UnmountWhatDeadRunsLeft();
    const std::string image = m_scratch.Path("card.img");
    m_mount = m_scratch.MakeDirectory(kMountPrefix + std::to_string(getpid()));
    // Creates the image as an empty file, which truncate then extends; 16 MiB is 16 << 20 =
    // 16777216 bytes.
    std::ofstream{image};
    if (truncate(image.c_str(), static_cast<off_t>(sizeMiB) << 20) != 0 ||
        RunQuietly(mkfs + " " + Quoted(image)) != 0) {
        m_unavailable = "mkfs.vfat could not make the image";
        return;
    }
    const int mounted = RunQuietly(fusefat + " -o rw+ " + Quoted(image) + " " + Quoted(m_mount));
    // The exit status and the device check must both pass before the card counts as mounted.
    if (mounted != 0 || !IsMounted()) {
        m_unavailable = "fusefat could not mount the image here (status " + std::to_string(mounted) + ")";
        return;
    }
    // Every failure path returns before this line, so Release never tries to unmount a card that
    // was never mounted.
    m_mounted = true;
}

FatCard::~FatCard()
{
    Release();
}

bool FatCard::IsMounted() const
{
    struct stat inside;
    struct stat outside;
    return !m_mount.empty() && stat(m_mount.c_str(), &inside) == 0 &&
        stat(m_scratch.Path().c_str(), &outside) == 0 && inside.st_dev != outside.st_dev;
}

bool FatCard::Eject() const
{
    return RunQuietly(m_unmount + " -u " + Quoted(m_mount)) == 0;
}

bool FatCard::Release()
{
    if (!m_mounted)
        return true;
    // A file the test has just closed can keep the mount busy a moment.
    const bool released = WaitUntil([this] { return !IsMounted() || (Eject() && !IsMounted()); });
    if (!released)
        RunQuietly(m_unmount + " -u -z " + Quoted(m_mount));
    // Clearing the flag makes a second Release, such as the destructor's, return true without
    // doing anything.
    m_mounted = false;
    return released;
}

void FatCard::UnmountWhatDeadRunsLeft() const
{
    std::ifstream mounts("/proc/self/mounts");
    std::string device, point, type, rest;
    // Each mounts line starts with device, mount point and type; getline consumes the rest of the
    // line.
    while (mounts >> device >> point >> type && std::getline(mounts, rest)) {
        const size_t at = point.rfind("/" + kMountPrefix);
        if (type != "fuse.fusefat" || at == std::string::npos)
            continue;
        // The digits after the prefix are the process id; for ".../fat-card-of-1234" this gives
        // 1234.
        const pid_t owner = std::atoi(point.c_str() + at + 1 + kMountPrefix.size());
        // Signal 0 only probes the process. ESRCH means it is gone; EPERM means it still exists,
        // so its mount is left in place.
        if (owner > 0 && kill(owner, 0) != 0 && errno == ESRCH)
            RunQuietly(m_unmount + " -u -z " + Quoted(point));
    }
}
