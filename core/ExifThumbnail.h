#pragma once
// The small picture a camera stores beside the photo: the JPEG that EXIF's
// second directory (IFD1) points to, in a JPEG's APP1 segment or a TIFF-based
// RAW file, with the photo's orientation, which the thumbnail's own bytes do
// not carry. Only the headers are read, never the picture data.

#include "ByteSource.h"

#include <optional>

struct ExifThumbnail {
    ByteRange jpeg;       // the thumbnail's own JPEG, in the file
    int orientation = 1;  // EXIF's 1 to 8, of the photo
};

// nullopt where the file has none, is of another kind, or its directories
// cannot be followed.
std::optional<ExifThumbnail> FindExifThumbnail(ByteSource& file);
