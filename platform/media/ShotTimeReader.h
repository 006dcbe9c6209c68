#pragma once
// When a file was shot, as its own headers say: EXIF DateTimeOriginal (with
// SubSecTimeOriginal and OffsetTimeOriginal) of JPEG, TIFF, HEIC/HEIF/AVIF
// and camera RAW, found by core's EXIF walk (FindExifTimes) and through exiv2
// where the walk does not know the file or cannot follow it; the creation
// time of MP4, MOV and M2TS containers through libavformat. Only headers are
// read (and a stream's first packets where its header states no duration). Each call works on
// its own file and may run on any thread, beside calls on other threads.

#include "ExifTimes.h"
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

// The three texts themselves, for showing the camera's own clock time.
std::optional<ExifTimeTexts> ReadImageFileShotTexts(const std::string& nativePath);

// exiv2 alone, without the EXIF walk: what the walk must agree with.
std::optional<FileTicks> ReadExiv2ShotTime(const std::string& nativePath);
std::optional<FileTicks> ReadExiv2ImageShotTime(const unsigned char* data, std::size_t size);

// A video container's creation time and duration, from one reading of its
// header; each is nullopt where the container does not say.
VideoFacts ReadVideoFacts(const std::string& nativePath);
