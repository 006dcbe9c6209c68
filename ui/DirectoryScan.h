#pragma once
// The scan's listing of the folder a directory text names: every entry the
// attribute filter keeps goes into the list through ListFiller, which starts
// the list again with that folder. A listing that cannot start, or stops
// before its end, writes its cause (the path and the system's reason) as one
// line on standard error: the window only says that the folder was not
// found, or that what it lists is not all.

#include "CListBox.h"
#include "CString.h"
#include "EntryIdentities.h"
#include "FileFinder.h"
#include "FolderHandle.h"

#include <string>

class DirectoryScan {
public:
    // directory as the scan holds it, its quotes removed: listed through the
    // pattern its search base and "*.*" make.
    explicit DirectoryScan(const CString& directory);

    // Whether the listing found anything. false, after the line on standard
    // error, for a folder that is missing, unreadable or no folder.
    bool Found() const { return m_found; }
    // The kept entries into the list, once Found. false, after the line on
    // standard error, when the listing stopped before its end (a read
    // error): the names so far stay listed.
    bool FillList(CListBox& list, FolderHandle& listFolder, EntryIdentities& listedFiles);

private:
    // The filter below is all that is read of an entry.
    FileFinder m_finder{ListingDetail::KindOnly};
    WIN32_FIND_DATAA m_entry;
    bool m_found = false;
    std::string m_path;  // what the pattern lists, for the report
};
