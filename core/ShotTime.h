#pragma once
// When a photo or video was shot, from the texts its metadata holds, on the
// scale of a last-write time, so the two order together: 100-nanosecond
// ticks since 1601-01-01 UTC.

#include "CString.h"
#include "FileTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// EXIF DateTimeOriginal "2024:05:01 10:20:30", SubSecTimeOriginal "25"
// (0.25 s), OffsetTimeOriginal "+09:00". Without a readable offset the time
// is local time of the machine's zone. A malformed, empty or all-zero date
// ("0000:00:00 00:00:00") gives nullopt; a malformed sub-second or offset is
// ignored.
std::optional<FileTicks> ExifShotTime(std::string_view dateTime, std::string_view subSec = {},
                                      std::string_view offset = {});

// The time as the camera's clock showed it, for a person to read:
// "2024:05:03 15:47:53" with offset "-05:00" -> "2024/05/03 15:47:53 -05:00",
// without an offset just the clock time. Whatever zone this machine is in,
// the photo says what the camera said. nullopt where ExifShotTime gives none;
// a malformed offset is left out.
std::optional<std::string> CameraClockText(std::string_view dateTime, std::string_view offset = {});

// A container's creation time as libavformat gives it,
// "2024-05-01T01:20:30.000000Z", or with an offset "+09:00"; without either
// it is UTC, as the containers store it. The containers' zero times (1904
// and 1970 at midnight, written by devices with no clock) and a malformed
// text give nullopt.
std::optional<FileTicks> IsoCreationTime(std::string_view text);

// The whole seconds since 1970-01-01 UTC of a time on that scale, for showing it.
std::int64_t UnixSeconds(FileTicks ticks);

struct ShotEntry {
    CString name;
    FileTicks lastWrite = 0;
    std::optional<FileTicks> shot;  // nullopt: none, or not readable
};

// Oldest first by the shot time, the last-write time standing in where there
// is none; entries with equal times keep their order.
std::vector<CString> OrderByShotTime(const std::vector<ShotEntry>& entries);
