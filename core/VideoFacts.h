#pragma once
// What a video container's header says about it.

#include "ShotTime.h"

#include <cstdint>
#include <optional>

struct VideoFacts {
    std::optional<FileTicks> shot;                  // the container's creation time
    std::optional<std::int64_t> durationMicroseconds;  // how long it plays
};
