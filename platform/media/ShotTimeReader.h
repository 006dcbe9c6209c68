#pragma once
// When a file was shot, as its own headers say: EXIF DateTimeOriginal (with
// SubSecTimeOriginal and OffsetTimeOriginal) of JPEG, TIFF, HEIC/HEIF and
// camera RAW through exiv2; the creation time of MP4, MOV and M2TS
// containers through libavformat. Only headers are read (and a stream's
// first packets where its header states no duration). Each call works on
// its own file and may run on any thread, beside calls on other threads.

#include "ShotTime.h"
#include "VideoFacts.h"

#include <cstddef>
#include <optional>
#include <string>

// nullopt when the file has no such time, cannot be read, or is no image or
// video that says; never throws and writes nothing to the terminal.
std::optional<FileTicks> ReadShotTime(const std::string& nativePath);

// The EXIF time of an image held in memory.
std::optional<FileTicks> ReadImageShotTime(const unsigned char* data, std::size_t size);

// The same, for a path whose name says nothing of its kind (an open file's
// /proc/self/fd name): the caller knows whether it is an image or a video.
std::optional<FileTicks> ReadImageFileShotTime(const std::string& nativePath);
// A video container's creation time and duration, from one reading of its
// header; each is nullopt where the container does not say.
VideoFacts ReadVideoFacts(const std::string& nativePath);
