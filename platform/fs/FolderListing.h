#pragma once
// What one reading of a folder's listing says about many names given in it,
// so that N names cost one pass over the folder, as a scan does, instead of
// a lookup each. It answers only what the listing itself can tell; where it
// cannot (the folder's record gives no type or no inode, a link, a name it
// does not hold), the caller looks the name up on its own, exactly as it
// would have without it.
//
//   const auto listing = FolderListing::ForNames(fd, names);
//   if (const auto identity = listing ? listing->IdentityOf(0) : std::nullopt) ...  // names[0]

#include "FileIdentity.h"
#include "FolderHandle.h"
#include "NameTable.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whether the folder's own record of an entry (d_ino) gives the inode that
// lstat gives. Not on FAT (the kernel's vfat makes up a number for an entry
// it has not looked up yet, another one than the lookup will give), nor
// through FUSE (no number at all, or the file system's own), nor where a
// layer between may renumber (overlayfs): there every entry is looked up.
bool DirectoryGivesInodes(int dirFd);

class FolderListing {
public:
    enum class Kind {
        Folder,
        NoFolder,  // a file, a FIFO, a socket or a device: never a link
    };

    // What the folder open on dirFd (its own position is left alone) lists
    // under names, when that is worth reading for them: not for a few names,
    // and not in a folder many times larger than the names, whose reading
    // stops there. nullopt then, and when the folder cannot be read, or
    // looked into (a path inside it would not resolve).
    static std::optional<FolderListing> ForNames(int dirFd, const std::vector<std::string_view>& names);
    // The same for the folder at path, links followed, opened only when
    // there are names enough to make it worth reading.
    static std::optional<FolderListing> ForNamesAt(const std::string& path, const std::vector<std::string_view>& names);

    // What names[i] is, without following it, where the listing says:
    // nullopt for a link, an entry of unknown type or a name not listed.
    std::optional<Kind> KindOf(std::size_t i) const;
    // The identity a scan of the folder records for names[i], a regular
    // file or a link; nullopt for anything else, or where the folder gives
    // no inodes.
    std::optional<FileIdentity> IdentityOf(std::size_t i) const;
    // The folder read, known by the descriptor it was read through.
    const FolderHandle& Folder() const { return m_folder; }
    // No name was given twice.
    bool Distinct() const { return m_names.Size() == m_given.size(); }

private:
    struct Listed {
        std::uint64_t inode = 0;
        unsigned char type = 0;  // DT_*
        bool listed = false;
    };

    explicit FolderListing(const std::vector<std::string_view>& names);
    bool Read(int dirFd, std::size_t limit);
    const Listed* Find(std::size_t i) const;

    NameTable m_names;  // each name read for, by its place in m_listed
    std::vector<std::uint32_t> m_given;  // for each name given, its place in m_listed
    std::vector<Listed> m_listed;
    FolderHandle m_folder;
    std::uint64_t m_device = 0;
    bool m_inodes = false;
};
