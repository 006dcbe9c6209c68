#pragma once
// Where an ISO media photo keeps its EXIF: a HEIC, HEIF or AVIF file in its
// Exif item, a CR3 file in the CMT2 block of Canon's box in moov.

#include "ByteSource.h"
#include "TiffTimes.h"

#include <optional>
#include <string_view>

struct IsoMediaExif {
    std::optional<ByteRange> tiff;  // absent: the file holds no EXIF
    TiffKind kind = TiffKind::Embedded;
};

// Whether a file's first bytes open with an ftyp box, as every ISO media
// file does (HEIF, AVIF, CR3, MP4, MOV).
bool StartsAsIsoMedia(std::string_view head);

// nullopt where the file is no HEIF nor CR3 by its brands, or where its boxes
// cannot be followed. An Exif item starts with the offset of its TIFF header
// past that field: 6 after Apple's "Exif\0\0", 0 where heif-enc and Samsung
// phones put the header right there.
std::optional<IsoMediaExif> FindIsoMediaExif(ByteSource& file);
