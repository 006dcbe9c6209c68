#pragma once
// Phone photos, HEIC/HEIF/AVIF, through libheif, which turns them upright by
// their own transforms.

#include "PreviewResult.h"

class ByteSource;
class PreviewFile;

// Whether the bytes start as a HEIF file (HEIC, AVIF) that libheif reads.
bool IsHeif(ByteSource& bytes);
// The picture in its own colours converted to the screen's.
void LoadHeif(const PreviewFile& file, QSize box, PreviewResult& result);
// The file's thumbnail item fitted into box, or a null picture where it has none.
QImage HeifThumbnail(const PreviewFile& file, QSize box);
