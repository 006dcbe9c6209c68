#pragma once
// Directory listing and single-file lookup, in the roles of FindFirstFileA and
// FindNextFileA.
//
// A pattern whose last component is "*.*" lists that directory (one level,
// "." and ".." included, as the original platform reports them); any other
// text looks up the one entry it names, taken literally ("*" and "?" are
// ordinary characters). Linux lets a file be named "*.*", and FindFirst cannot
// tell that name from the listing pattern, so a caller holding a name it got
// from a listing uses FindFile. Names are reported with their exact bytes.
// Attribute words follow the Linux metadata:
//   directory 0x10 (+0x02 for a dot name other than "." and "..");
//   regular file 0x20 (+0x01 when the user may not write it, +0x02 for a dot name);
//   a symbolic link adds 0x400 to what its target is (a dangling one is 0x420);
//   FIFO, socket or device 0x04.
// Each record names the entry's identity, a symbolic link's own: from the
// folder's record where that gives the inode, else from lstat.

#include "FindData.h"
#include "FolderHandle.h"

#include <memory>
#include <optional>
#include <vector>

// How much a listing reads about an entry the directory itself reports as a
// regular file (d_type DT_REG).
enum class ListingDetail {
    // Attribute word and last-write time from the file's metadata.
    Full,
    // From the directory alone, no stat: 0x20 (+0x02 for a dot name), no
    // read-only bit, no time. Every word holding 0x20 passes the scan's
    // filter, so the scan lists the same names; other kinds and entries of
    // unknown type are examined as under Full, and so is every entry of a
    // folder whose record gives no inode (see the identity below).
    KindOnly,
};

class FileFinder {
public:
    explicit FileFinder(ListingDetail detail = ListingDetail::Full);
    ~FileFinder();
    FileFinder(const FileFinder&) = delete;
    FileFinder& operator=(const FileFinder&) = delete;

    // false when nothing matches, or the directory does not exist or cannot
    // be read; LastError says which.
    bool FindFirst(const CString& pattern, WIN32_FIND_DATAA& record);
    // false when no entry is left or on any error; ends the search either
    // way. A listing that ends on an error has not reported every entry:
    // LastError then holds it.
    bool FindNext(WIN32_FIND_DATAA& record);
    void Close();
    // Why the last FindFirst, FindNext or lookup answered false, as an
    // errno: ENOENT for nothing found, 0 once a listing has reported its
    // last entry.
    int LastError() const { return m_error; }

    // The folder the listing in progress reads, known by the descriptor the
    // listing reads through, so that its entries and it are one and the same
    // folder. Knows nothing when no listing is in progress (a lookup, or
    // after the last entry).
    FolderHandle ListedFolder() const;

    // Looks up the entry name inside an opened folder, whatever the name is;
    // false as for FindFirst, for a name holding "\" (NativeRelativePath),
    // and when the folder is not open. Ends any search in progress and
    // starts none.
    bool FindFileIn(const OpenedFolder& folder, const CString& name, WIN32_FIND_DATAA& record);
    // The identity FindFileIn gives each of names, or none ({}) for a name
    // it finds nothing for; where many names are given, read from one
    // listing of the folder, as a scan records it, instead of a lookup each.
    // A name whose identity known (by place) holds is not looked for again,
    // and with known the folder is not read.
    std::vector<FileIdentity> IdentitiesIn(const OpenedFolder& folder, const std::vector<CString>& names,
                                           const std::vector<std::optional<FileIdentity>>* known = nullptr);

private:
    bool Failed(int error);

    struct Search;
    std::unique_ptr<Search> m_search;
    ListingDetail m_detail;
    int m_error = 0;
};
