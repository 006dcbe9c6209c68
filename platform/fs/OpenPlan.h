#pragma once
// What the program does with paths handed to it from outside its windows (a
// drop, the command line): open one folder, or merge files of one folder, or
// refuse them all with a reason.

#include "CString.h"
#include "FileIdentity.h"
#include "FolderHandle.h"

#include <optional>
#include <string>
#include <vector>

// A path as given: absolute, the file system's bytes; or a URL naming nothing
// on this machine.
struct GivenPath {
    std::string path;
    bool local = true;
};

enum class OpenAction {
    Nothing,                // no path given
    Folder,                 // directory: list it as the folder browser's choice would
    Files,                  // directory and names: merge as the file picker's choice would
    NotLocal,               // a URL of another machine or protocol
    Missing,                // path (and error, an errno) cannot be looked up
    SeveralFolders,
    FilesAndFolders,
    FilesOfSeveralFolders,
    UnusableFolder,         // the folder's path holds a "\", which the program reads as a separator
};

// A path as given that cannot be looked up, and why (an errno).
struct MissingPath {
    std::string path;
    int error = 0;
};

// The files many given names stood for when their folder's listing was read
// for the plan, as a scan records them; a name the listing could not say
// (a type it does not give, a folder that gives no inodes) has none.
struct ListedFiles {
    FolderHandle folder;  // the folder the listing read
    std::vector<std::optional<FileIdentity>> files;  // by the plan's names
    bool distinct = false;  // no name given twice
};

struct OpenPlan {
    OpenAction action = OpenAction::Nothing;
    CString directory;
    std::vector<CString> names;
    // Files, where the plan read the folder's listing: what the list takes
    // for them while it is that very folder, instead of a lookup each.
    std::optional<ListedFiles> listed;
    std::vector<MissingPath> missing;  // Missing: each such path, in the order given
};

// Looks every local path up (symbolic links followed: a link to a folder is
// a folder). Nothing is taken unless everything is: any refusal refuses the
// whole set, the first reason in the order of OpenAction. Folders are told
// apart by what they are (device and inode), not by how their paths are
// spelt: "/p/one/a.jpg" and "/p/one/../one/b.jpg" are files of one folder,
// and a folder given twice is one folder. An empty path names nothing.
OpenPlan PlanOpening(const std::vector<GivenPath>& given);

// One line for each path a Missing plan names, for standard error:
// "sorabun: /home/me/b.jpg: No such file or directory", and for an empty
// path a line that says so.
std::vector<std::string> MissingPathLines(const OpenPlan& plan);
