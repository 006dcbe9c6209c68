#pragma once
// The platform's clock, which last-write times and shooting times share so
// that the two order together: 100-nanosecond ticks since 1601-01-01 UTC, an
// unsigned 64-bit count that a find record holds as two 32-bit halves.

#include <cstdint>

using FileTicks = std::uint64_t;

inline constexpr std::uint64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;

// A time as its two unsigned halves; both unsigned, so a low half of
// 0x80000000 or more is later, not earlier.
struct FILETIME {
    std::uint32_t dwLowDateTime = 0;
    std::uint32_t dwHighDateTime = 0;
};

constexpr FileTicks TicksOf(const FILETIME& time)
{
    return (static_cast<FileTicks>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

constexpr FILETIME FileTimeOf(FileTicks ticks)
{
    return {static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
}
