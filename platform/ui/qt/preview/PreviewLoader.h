#pragma once
// Everything the preview shows of one file. Runs on any thread and takes as
// long as the file's decoder takes; reads only what that needs.

#include "PreviewJob.h"
#include "PreviewResult.h"

#include <QString>

class PreviewFile;

PreviewResult LoadPreview(const PreviewJob& job);
// The same for a file already opened; name chooses the type where the bytes
// leave it open.
PreviewResult LoadPreviewOf(const PreviewFile& file, const QString& name, QSize box);
