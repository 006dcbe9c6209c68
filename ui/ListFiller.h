#pragma once
// The one way entries come into the main window's list, whatever brought
// them: the scan (and through it the folder browser and a dropped folder),
// the file picker, dropped files and the command line. Their folder becomes
// the list's folder. The list starts again unless the entries are merged
// into a list of that very folder; a merge adds only the names the list does
// not hold yet, byte for byte (names are case-sensitive here: a.txt is added
// beside a.txt.bak, and A.TXT beside a.txt).
//
// What the list holds is read once into a set, so that N names are merged
// into a list of M in O((N + M) log (N + M)), never by a look through the
// whole list for each name: 10,000 files given at once arrive as fast as a
// scan of 10,000.

#include "CListBox.h"
#include "CString.h"
#include "EntryIdentities.h"
#include "FileIdentity.h"
#include "FolderHandle.h"
#include "OpenPlan.h"
#include "NameTable.h"

#include <optional>
#include <vector>

class ListFiller {
public:
    enum class Mode {
        Replace,  // the list starts again: a scan
        Merge,    // the list is kept when folder is the one its entries are in
    };

    // Takes folder as the list's folder and, where the list starts again,
    // empties it. A folder that could not be found (gone since it was picked)
    // is no folder the list has: the list starts again, and its renames are
    // refused.
    ListFiller(CListBox& list, FolderHandle& listFolder, EntryIdentities& listedFiles, FolderHandle&& folder,
               Mode mode);

    // name, standing for file, the file the entry is renamed as: added
    // unless a merge finds it listed; the file it stands for is remembered
    // either way.
    void Add(const CString& name, const FileIdentity& file);
    // Names picked or given stand for the files they name in the folder now;
    // a name that finds nothing stands for no file, and is never moved.
    // Where listed read the list's very folder for them, a name stands for
    // the file it found there, and only the others are looked up.
    void AddFiles(const std::vector<CString>& names, const ListedFiles* listed = nullptr);

private:
    CListBox& m_list;
    const FolderHandle& m_folder;
    EntryIdentities& m_listedFiles;
    // A merge's names listed so far, by their bytes.
    std::optional<NameTable> m_listed;
};
