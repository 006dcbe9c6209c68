/*
 * Tests the reading of capture times: EXIF date texts with sub-seconds and offsets, ISO texts from
 * media containers, the camera-clock text shown to a person, and the oldest-first ordering of
 * files. Times are FileTicks, ten million to a second and counted from 1601, so kMay1 adds the
 * 11,644,473,600 seconds between 1601 and 1970 to a Unix time. Local readings depend on TZ, so the
 * tests set it, call tzset and restore both afterwards.
 */
#include "ShotTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr FileTicks kSecond = 10'000'000;
// 2024-05-01 01:20:30 UTC.
constexpr FileTicks kMay1 = (1714526430ULL + 11644473600ULL) * kSecond;

// Local times are read in the machine's zone; the tests fix it.
class ShotTimeInTokyo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old zone is copied into a string because the next setenv may overwrite the text
        // getenv points to. An unset TZ is kept as nullopt so that TearDown unsets it instead of
        // setting it to an empty text.
        const char* old = std::getenv("TZ");
        m_oldZone = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("TZ", "Asia/Tokyo", 1);
        // tzset makes the C library read the new TZ; without it, local conversions could keep
        // using the previous zone.
        tzset();
    }
    void TearDown() override
    {
        if (m_oldZone)
            setenv("TZ", m_oldZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_oldZone;
};

// One EXIF case: the date-time field, its sub-second digits and its offset text as stored, and the
// expected ticks, or nullopt when the text names no time.
struct ExifRow {
    const char* label;
    std::string_view dateTime;
    std::string_view subSec;
    std::string_view offset;
    std::optional<FileTicks> expected;
};

TEST_F(ShotTimeInTokyo, ExifTimesReadWithSubSecondsAndZone)
{
    // Worked numbers: Tokyo is UTC+9, so 10:20:30 there is 01:20:30 UTC, exactly kMay1, and
    // 03:20:30 at +02:00 is the same instant. Sub-seconds "25" add a quarter second, 2,500,000
    // ticks, and "007" add 7 ms, 70,000 ticks.
    const ExifRow rows[] = {
        {"local time in the machine's zone", "2024:05:01 10:20:30", "", "", kMay1},
        {"offset given", "2024:05:01 03:20:30", "", "+02:00", kMay1},
        {"negative offset", "2024:04:30 20:20:30", "", "-05:00", kMay1},
        {"offset wins over the machine's zone", "2024:05:01 01:20:30", "", "+00:00", kMay1},
        {"sub-seconds", "2024:05:01 10:20:30", "25", "", kMay1 + kSecond / 4},
        {"sub-seconds, 3 digits", "2024:05:01 10:20:30", "007", "", kMay1 + kSecond * 7 / 1000},
        {"trailing NUL and spaces of fixed-size fields", std::string_view("2024:05:01 10:20:30\0 ", 21), " ", "",
         kMay1},
        {"malformed offset ignored: local time", "2024:05:01 10:20:30", "", "JST", kMay1},
        {"malformed sub-seconds ignored", "2024:05:01 10:20:30", "x5", "", kMay1},
        {"all zero", "0000:00:00 00:00:00", "", "", std::nullopt},
        {"empty", "", "", "", std::nullopt},
        {"blank, as some cameras leave it", "    :  :     :  :  ", "", "", std::nullopt},
        {"garbage", "yesterday at noon!!", "", "", std::nullopt},
        {"month 13", "2024:13:01 10:20:30", "", "", std::nullopt},
        {"30 February", "2024:02:30 10:20:30", "", "", std::nullopt},
        {"hour 24", "2024:05:01 24:00:00", "", "", std::nullopt},
        {"cut short", "2024:05:01 10:20", "", "", std::nullopt},
        {"text after the time", "2024:05:01 10:20:30 PM", "", "", std::nullopt},
        {"before 1601", "1600:12:31 23:59:59", "", "+00:00", std::nullopt},
    };
    for (const ExifRow& row : rows) {
        SCOPED_TRACE(row.label);
        // A malformed offset or sub-second text is dropped and the rest still reads. A bad date,
        // an out-of-range field, a short text or trailing text yields nullopt.
        EXPECT_EQ(ExifShotTime(row.dateTime, row.subSec, row.offset), row.expected);
    }
}

// What the facts line shows: the camera's own clock, whatever zone the
// machine runs in, and its offset where the photo has one.
TEST(ShotTime, CameraClockTextKeepsTheCamerasTimeAndOffset)
{
    const struct {
        const char* label;
        const char* dateTime;
        const char* offset;
        std::optional<std::string> expected;
    } rows[] = {
        {"west of UTC", "2024:05:03 15:47:53", "-05:00", "2024/05/03 15:47:53 -05:00"},
        {"east, half hour", "2024:05:03 15:47:53", "+05:30", "2024/05/03 15:47:53 +05:30"},
        {"offset without colon", "2024:05:03 15:47:53", "+0900", "2024/05/03 15:47:53 +09:00"},
        {"UTC itself", "2024:05:03 15:47:53", "+00:00", "2024/05/03 15:47:53 +00:00"},
        {"no offset: clock time alone", "2024:05:03 15:47:53", "", "2024/05/03 15:47:53"},
        {"malformed offset left out", "2024:05:03 15:47:53", "JST", "2024/05/03 15:47:53"},
        {"padded with spaces", "2024:05:03 15:47:53  ", " -05:00", "2024/05/03 15:47:53 -05:00"},
        {"all zero", "0000:00:00 00:00:00", "+09:00", std::nullopt},
        {"garbage", "yesterday", "", std::nullopt},
    };
    // The zone must not move the text: run under one far from any offset above.
    const char* zone = std::getenv("TZ");
    // Copied at once, since setenv may overwrite the text that getenv pointed to.
    const std::string saved = zone ? zone : "";
    setenv("TZ", "Pacific/Kiritimati", 1);
    tzset();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // An offset without a colon, like +0900, comes back as +09:00. An offset that does not
        // parse is left out rather than making the whole text fail.
        EXPECT_EQ(CameraClockText(row.dateTime, row.offset), row.expected);
    }
    // Restores TZ from the copy, or unsets it if it was unset, then calls tzset so that later
    // tests read the zone they started with.
    if (zone)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(ShotTime, ContainerCreationTimes)
{
    const struct {
        const char* label;
        const char* text;
        std::optional<FileTicks> expected;
    } rows[] = {
        {"UTC with microseconds", "2024-05-01T01:20:30.000000Z", kMay1},
        {"fraction", "2024-05-01T01:20:30.500000Z", kMay1 + kSecond / 2},
        {"no zone is UTC", "2024-05-01T01:20:30", kMay1},
        {"offset", "2024-05-01T10:20:30+09:00", kMay1},
        {"1904, the zero of QuickTime", "1904-01-01T00:00:00.000000Z", std::nullopt},
        {"1970, the zero of others", "1970-01-01T00:00:00.000000Z", std::nullopt},
        {"garbage", "now", std::nullopt},
        {"bad zone", "2024-05-01T01:20:30Q", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // Text without a zone counts as UTC. The zero instants of QuickTime and of Unix time read
        // as no time at all rather than as a date.
        EXPECT_EQ(IsoCreationTime(row.text), row.expected);
    }
}

// Byte strings of the names, so that the order is compared exactly.
std::vector<std::string> Names(const std::vector<CString>& names)
{
    std::vector<std::string> bytes;
    for (const CString& name : names)
        bytes.push_back(name.Bytes());
    return bytes;
}

TEST(ShotTime, OrderIsOldestFirstWithLastWriteStandingInAndTiesStable)
{
    const FileTicks t = kMay1;
    const struct {
        const char* label;
        std::vector<ShotEntry> entries;
        std::vector<std::string> expected;
    } rows[] = {
        {"empty", {}, {}},
        {"shot times against reversed last-write times",
         {{CString("a"), t + 1, t + 30}, {CString("b"), t + 2, t + 20}, {CString("c"), t + 3, t + 10}},
         {"c", "b", "a"}},
        {"a file without a shot time by its last-write time",
         {{CString("photo"), t + 50, t + 20}, {CString("note.txt"), t + 10, std::nullopt}},
         {"note.txt", "photo"}},
        {"equal times keep the list's order",
         {{CString("z"), 0, t}, {CString("a"), 0, t}, {CString("m"), t, std::nullopt}},
         {"z", "a", "m"}},
        {"times whose low half has its top bit set order unsigned",
         {{CString("late"), 0, 0x180000000ULL}, {CString("early"), 0, 0x17FFFFFFFULL}},
         {"early", "late"}},
    };
    // Each entry holds a name, its last-write time and an optional shot time. The shot time is the
    // key when present, otherwise the last-write time stands in, and equal keys keep their input
    // order. In the unsigned row, 0x180000000 has low half 0x80000000 and 0x17FFFFFFF has
    // 0x7FFFFFFF, so comparing the halves as signed would put "late" first.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(Names(OrderByShotTime(row.entries)), row.expected);
    }
}

}  // namespace
