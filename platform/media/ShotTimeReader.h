#pragma once
// When a file was shot, as its own headers say: EXIF DateTimeOriginal (with
// SubSecTimeOriginal and OffsetTimeOriginal) of JPEG, TIFF, HEIC/HEIF and
// camera RAW through exiv2; the creation time of MP4, MOV and M2TS
// containers through libavformat. Only headers are read. Safe to call from
// any one thread at a time.

#include "ShotTime.h"

#include <cstddef>
#include <optional>
#include <string>

// nullopt when the file has no such time, cannot be read, or is no image or
// video that says; never throws and writes nothing to the terminal.
std::optional<FileTicks> ReadShotTime(const std::string& nativePath);

// The EXIF time of an image held in memory.
std::optional<FileTicks> ReadImageShotTime(const unsigned char* data, std::size_t size);
