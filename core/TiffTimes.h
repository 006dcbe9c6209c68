#pragma once
// The shooting-time texts of one TIFF structure: IFD0's Exif pointer leads to
// the Exif directory, which holds them. No other directory is read, so no
// chain of directories can loop and no maker note is parsed.

#include "ByteSource.h"
#include "ExifTimes.h"

#include <optional>

enum class TiffKind {
    Embedded,   // in a JPEG's APP1 segment or a HEIF item: magic 42 only
    File,       // a TIFF or TIFF-based RAW file: ORF's and RW2's magic too
    ExifFirst,  // CR3's CMT2 block: its first directory is the Exif directory
};

struct TiffTimes {
    ExifTimeTexts texts;
    std::optional<ByteRange> jpegFromRaw;  // RW2: the JPEG whose EXIF holds what the raw lacks
};

// nullopt where the header is no TIFF header of that kind, or an offset
// leads out of range or past the end of the bytes.
std::optional<TiffTimes> ReadTiffTimes(ByteSource& file, ByteRange range, TiffKind kind);
