#pragma once
// One file to preview, at one size.

#include <QSize>

#include <string>

struct PreviewJob {
    std::string path;   // the native path, the file's own bytes
    std::string name;   // the name as the list holds it
    QSize box;          // device pixels the picture may fill

    bool operator==(const PreviewJob&) const = default;
};
