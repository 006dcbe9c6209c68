#pragma once
// One file to preview, at one size: an entry of the list's folder, reached
// through a handle of the preview's own on that folder, so that it is the
// entry the rename would take even after the folder moved or another took
// its path.

#include "FolderHandle.h"
#include "FolderLean.h"

#include <QSize>

#include <memory>
#include <string>

struct PreviewJob {
    std::shared_ptr<const FolderHandle> folder;  // open while the job lives
    std::string name;   // the name as the list holds it, the file's own bytes
    QSize box;          // device pixels the picture may fill
    FolderLean lean = FolderLean::None;  // how the list reads the name's legacy bytes

    // A path that opens the entry inside the held folder.
    std::string Path() const
    {
        if (!folder || !folder->IsOpen())
            return {};
        return "/proc/self/fd/" + std::to_string(folder->Fd()) + "/" + name;
    }
    bool operator==(const PreviewJob& other) const
    {
        return folder == other.folder && name == other.name && box == other.box;
    }
};
