#pragma once
// What the program does with paths handed to it from outside its windows (a
// drop, the command line): open one folder, or merge files of one folder, or
// refuse them all with a reason.

#include "CString.h"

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

struct OpenPlan {
    OpenAction action = OpenAction::Nothing;
    CString directory;
    std::vector<CString> names;
    std::string path;  // Missing
    int error = 0;     // Missing
};

// Looks every local path up (symbolic links followed: a link to a folder is
// a folder). Nothing is taken unless everything is: any refusal refuses the
// whole set, the first reason in the order of OpenAction.
OpenPlan PlanOpening(const std::vector<GivenPath>& given);
