#pragma once
// The shooting time's three EXIF texts, found by walking a photo's own
// structure to its Exif directory and nothing further: maker notes, previews
// and pixels are never read. Knows JPEG, TIFF and the TIFF-based RAW files
// (CR2, NEF, ARW, DNG, ORF, PEF, RW2), HEIC/HEIF/AVIF, RAF, CR3, PNG and WebP,
// and that GIF and BMP hold none. Pure over the bytes a ByteSource gives, so a
// caller decides how a file is read.

#include "ByteSource.h"

#include <optional>
#include <string>

struct ExifTimeTexts {
    std::optional<std::string> dateTime;  // DateTimeOriginal, "2024:05:01 10:20:30"
    std::optional<std::string> subSec;    // SubSecTimeOriginal, "25"
    std::optional<std::string> offset;    // OffsetTimeOriginal, "+09:00"

    bool operator==(const ExifTimeTexts&) const = default;
};

// The texts the file holds, each absent where the file has none (a JPEG
// without EXIF gives all three absent). nullopt where the file is of no kind
// listed above, or where its structure cannot be followed (an offset out of
// its block, a block cut short): a fuller reader should decide then.
std::optional<ExifTimeTexts> FindExifTimes(ByteSource& file);

// The same for a JPEG that lies in range of a larger file (RAF, RW2).
std::optional<ExifTimeTexts> FindJpegExifTimes(ByteSource& file, ByteRange range);
