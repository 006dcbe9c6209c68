#pragma once
// A FAT image of its own, mounted through FUSE (fusefat) as a camera's card
// or a USB stick can be: no RENAME_NOREPLACE, no hard links, letter case
// ignored in names. Debian 12's fusefat renames onto a name that exists;
// Debian 13's refuses with EEXIST.

#include "TempDirectory.h"

#include <string>

class FatCard {
public:
    // A fresh image of sizeMiB, formatted and mounted; see Unavailable.
    explicit FatCard(int sizeMiB = 16);
    // Unmounts what is still mounted, lazily when it must.
    ~FatCard();
    FatCard(const FatCard&) = delete;
    FatCard& operator=(const FatCard&) = delete;

    // Why no card could be mounted here (no /dev/fuse, a program missing);
    // empty when it is mounted.
    const std::string& Unavailable() const { return m_unavailable; }
    // Where it is mounted, or a name on it.
    const std::string& Path() const { return m_mount; }
    std::string Path(const std::string& name) const { return m_mount + "/" + name; }
    bool IsMounted() const;
    // "fusermount -u", once, as a file manager ejects a card: false while a
    // process keeps the card busy.
    bool Eject() const;
    // Unmounts, waiting a little for what still uses the card; whether it
    // is unmounted.
    bool Release();

private:
    // A run that crashed never released its card; its mount carries the
    // process id in its name, and is undone once that process is gone.
    void UnmountWhatDeadRunsLeft() const;

    TempDirectory m_scratch;  // first made, last removed: the mount is inside
    std::string m_mount;
    std::string m_unmount;
    std::string m_unavailable;
    bool m_mounted = false;
};
