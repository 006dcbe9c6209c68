#pragma once
// Where the chunked picture formats keep their EXIF: a PNG in its eXIf
// chunk (before or after the pixel data, as writers place it), a WebP in its
// RIFF EXIF chunk. Both hold a bare TIFF block; a WebP's may follow
// "Exif\0\0" as a JPEG's does.

#include "ByteSource.h"

#include <optional>

struct ChunkExif {
    std::optional<ByteRange> tiff;  // absent where the file holds no EXIF
};

// nullopt where the file is no PNG, where its chunks cannot be followed to
// the end, or where it may keep EXIF in a text chunk as a hex "Raw profile"
// (ImageMagick's old way), which a fuller reader decodes.
std::optional<ChunkExif> FindPngExif(ByteSource& file);

// nullopt where the file is no WebP or its chunks cannot be followed.
std::optional<ChunkExif> FindWebpExif(ByteSource& file);
