#pragma once
// Everything the preview shows of one file. Runs on any thread and takes as
// long as the file's decoder takes; reads only what that needs.

#include "PreviewJob.h"
#include "PreviewResult.h"

#include <QString>

class PreviewFile;

PreviewResult LoadPreview(const PreviewJob& job);
// The file's own smaller picture where it carries one (a camera's EXIF
// thumbnail in a JPEG or a TIFF-based RAW, a HEIF file's thumbnail item),
// fitted into the box; a result without a picture where it has none. Reads
// the headers and that picture only: within a frame on a local disk.
PreviewResult LoadQuickPreview(const PreviewJob& job);
PreviewResult LoadQuickPreviewOf(const PreviewFile& file, QSize box);
// The same for a file already opened; name chooses the type where the bytes
// leave it open.
PreviewResult LoadPreviewOf(const PreviewFile& file, const QString& name, QSize box);
