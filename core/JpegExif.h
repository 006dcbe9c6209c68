#pragma once
// Where a JPEG keeps its EXIF: the TIFF block of its first Exif APP1
// segment, found by walking the segments before the picture data.

#include "ByteSource.h"

#include <optional>

struct JpegExif {
    std::optional<ByteRange> tiff;  // absent where the JPEG has no EXIF
};

// nullopt where range holds no JPEG or its segments cannot be followed.
std::optional<JpegExif> FindJpegExif(ByteSource& file, ByteRange range);
