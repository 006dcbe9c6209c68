#pragma once
// One file to preview, at one size: an entry of the list's folder, reached
// through that folder opened for the one decode, so that it is the entry the
// rename would take, never one of another folder that took the path; between
// decodes nothing is held open, so a card shown in the preview can be
// ejected.

#include "FolderHandle.h"
#include "FolderLean.h"

#include <QSize>

#include <memory>
#include <string>

struct PreviewJob {
    std::shared_ptr<const FolderHandle> folder;  // one for each folder the list showed
    std::string name;   // the name as the list holds it, the file's own bytes
    QSize box;          // device pixels the picture may fill
    FolderLean lean = FolderLean::None;  // how the list reads the name's legacy bytes

    bool KnowsFolder() const { return folder && folder->HoldsFolder(); }
    // A path that opens the entry inside opened, the job's folder; empty
    // when that is not open.
    static std::string PathIn(const OpenedFolder& opened, const std::string& name)
    {
        return opened.PathTo(name).value_or(std::string());
    }
    bool operator==(const PreviewJob& other) const
    {
        return folder == other.folder && name == other.name && box == other.box;
    }
};
