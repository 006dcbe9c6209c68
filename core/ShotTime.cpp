/*
 * Turns the date texts of EXIF tags and media containers into ticks since 1601 UTC, and orders
 * file names by those ticks. Each public reader trims its input and parses the fixed
 * "YYYY?MM?DD?HH:MM:SS" head into a Civil. It then validates the head, adds any fraction, and
 * applies the zone. A readable offset turns the head into UTC by calendar arithmetic. Without one,
 * mktime reads it in the machine's local zone. Ticks then shifts the seconds to the 1601 epoch and
 * rejects times before it.
 */
#include "ShotTime.h"

#include "TimeSortList.h"

#include <cstdio>
#include <ctime>

namespace {

// A date and clock time exactly as the text states them, with no zone applied yet.
struct Civil {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Parses exactly `digits` decimal digits at text[pos].
std::optional<int> Number(std::string_view text, std::size_t pos, std::size_t digits)
{
    // Guards the reads below, so a short text gives nullopt instead of reading past its end.
    if (pos + digits > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t i = pos; i < pos + digits; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool IsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

bool IsValid(const Civil& c)
{
    // The && order matters: month is range-checked before DaysInMonth indexes kDays with it. Year
    // 0 rejects an all-zero date. Years before 1601 would give negative ticks. Second 60 admits a
    // leap second.
    return c.year >= 1601 && c.year <= 9999 && c.month >= 1 && c.month <= 12 && c.day >= 1 &&
        c.day <= DaysInMonth(c.year, c.month) && c.hour <= 23 && c.minute <= 59 && c.second <= 60;
}

// "YYYY?MM?DD?HH:MM:SS" with the date separated by ":" or "-" and the time
// by " " or "T"; the rest of the text is returned in rest.
std::optional<Civil> ParseCivil(std::string_view text, std::string_view& rest)
{
    // 19 is the length of "2024:05:01 10:20:30".
    if (text.size() < 19)
        return std::nullopt;
    // The same separator must sit at 4 and 7, so "2024:05-01" fails.
    const char dateSep = text[4];
    if ((dateSep != ':' && dateSep != '-') || text[7] != dateSep || (text[10] != ' ' && text[10] != 'T') ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const auto year = Number(text, 0, 4), month = Number(text, 5, 2), day = Number(text, 8, 2);
    const auto hour = Number(text, 11, 2), minute = Number(text, 14, 2), second = Number(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    const Civil civil{*year, *month, *day, *hour, *minute, *second};
    if (!IsValid(civil))
        return std::nullopt;
    rest = text.substr(19);
    return civil;
}

// Days from 1970-01-01 to the date, in the proleptic Gregorian calendar.
std::int64_t DaysFromEpoch(int year, int month, int day)
{
    // Counts years from March, so February's leap day falls at the end of a year. Example
    // 1970-01-01: year 1969, era 4, yearOfEra 369, dayOfYear 306, dayOfEra 135080, and
    // 4·146097+135080−719468 = 0.
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::int64_t UtcSeconds(const Civil& c)
{
    // Second 60 simply counts as the next minute's first second.
    return DaysFromEpoch(c.year, c.month, c.day) * 86400 + c.hour * 3600 + c.minute * 60 + c.second;
}

// mktime with a 64-bit time_t covers every year IsValid lets through.
std::int64_t LocalSeconds(const Civil& c)
{
    std::tm tm{};
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = c.hour;
    tm.tm_min = c.minute;
    tm.tm_sec = c.second;
    tm.tm_isdst = -1;  // the zone's rule for that date decides
    return static_cast<std::int64_t>(std::mktime(&tm));
}

std::string_view Trimmed(std::string_view text)
{
    // EXIF ASCII values may carry trailing NULs or spaces. Leading NULs are not stripped.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

// "25" -> 0.25 s in ticks; digits past the tick's precision are dropped.
std::optional<std::int64_t> FractionTicks(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::int64_t ticks = 0;
    // Example "25": scale falls to 1,000,000 and then 100,000, giving 2,000,000 + 500,000 =
    // 2,500,000 ticks. Past the seventh digit the scale is 0, so extra digits add nothing.
    std::int64_t scale = static_cast<std::int64_t>(kTicksPerSecond);
    for (const char ch : digits) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        scale /= 10;
        ticks += (ch - '0') * scale;
    }
    return ticks;
}

// "+09:00", "-05:30", "+0900" -> seconds east of UTC.
std::optional<std::int64_t> OffsetSeconds(std::string_view text)
{
    // Six characters need a colon at 3 ("+09:00"). Five have none ("+0900").
    if (text.size() != 6 && text.size() != 5)
        return std::nullopt;
    if (text[0] != '+' && text[0] != '-')
        return std::nullopt;
    const auto hours = Number(text, 1, 2);
    const std::size_t minutePos = text.size() == 6 ? 4 : 3;
    if (text.size() == 6 && text[3] != ':')
        return std::nullopt;
    const auto minutes = Number(text, minutePos, 2);
    if (!hours || !minutes || *hours > 18 || *minutes > 59)
        return std::nullopt;
    const std::int64_t seconds = *hours * 3600 + *minutes * 60;
    return text[0] == '-' ? -seconds : seconds;
}

std::optional<FileTicks> Ticks(std::int64_t unixSeconds, std::int64_t fraction)
{
    // A time with an offset can land before 1601 even when its date passed IsValid. Such a time
    // gives nullopt instead of wrapping.
    const std::int64_t seconds = unixSeconds + kSecondsFrom1601To1970;
    if (seconds < 0)
        return std::nullopt;
    return static_cast<FileTicks>(seconds) * kTicksPerSecond + static_cast<FileTicks>(fraction);
}

}  // namespace

std::int64_t UnixSeconds(FileTicks ticks)
{
    // Whole seconds: the division drops the sub-second ticks.
    return static_cast<std::int64_t>(ticks / kTicksPerSecond) - kSecondsFrom1601To1970;
}

std::optional<FileTicks> ExifShotTime(std::string_view dateTime, std::string_view subSec, std::string_view offset)
{
    std::string_view rest;
    const std::optional<Civil> civil = ParseCivil(Trimmed(dateTime), rest);
    // Anything but spaces or NULs after the seconds makes the text malformed.
    if (!civil || !Trimmed(rest).empty())
        return std::nullopt;
    // A malformed or absent sub-second counts as 0 rather than rejecting the date.
    const std::int64_t fraction = FractionTicks(Trimmed(subSec)).value_or(0);
    if (const auto east = OffsetSeconds(Trimmed(offset)))
        return Ticks(UtcSeconds(*civil) - *east, fraction);
    return Ticks(LocalSeconds(*civil), fraction);
}

std::optional<std::string> CameraClockText(std::string_view dateTime, std::string_view offset)
{
    std::string_view rest;
    const std::optional<Civil> civil = ParseCivil(Trimmed(dateTime), rest);
    if (!civil || !Trimmed(rest).empty())
        return std::nullopt;
    char text[40];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", civil->year, civil->month, civil->day,
                  civil->hour, civil->minute, civil->second);
    const std::optional<std::int64_t> east = OffsetSeconds(Trimmed(offset));
    if (!east)
        return std::string(text);
    // Works on the magnitude so the sign prints once. Example: −19800 s gives 330 minutes, which
    // prints as "-05:30".
    const std::int64_t minutes = (*east < 0 ? -*east : *east) / 60;
    char zone[16];
    std::snprintf(zone, sizeof zone, " %c%02d:%02d", *east < 0 ? '-' : '+', static_cast<int>(minutes / 60),
                  static_cast<int>(minutes % 60));
    return std::string(text) + zone;
}

std::optional<FileTicks> IsoCreationTime(std::string_view text)
{
    std::string_view rest;
    const std::optional<Civil> civil = ParseCivil(Trimmed(text), rest);
    if (!civil)
        return std::nullopt;
    rest = Trimmed(rest);
    std::int64_t fraction = 0;
    // The fraction runs to the first non-digit. A lone "." gives empty digits, which FractionTicks
    // rejects.
    if (!rest.empty() && rest.front() == '.') {
        std::size_t end = 1;
        while (end < rest.size() && rest[end] >= '0' && rest[end] <= '9')
            ++end;
        const auto ticks = FractionTicks(rest.substr(1, end - 1));
        if (!ticks)
            return std::nullopt;
        fraction = *ticks;
        rest.remove_prefix(end);
    }
    std::int64_t east = 0;
    // With no zone the time is UTC, not local as in the EXIF path.
    if (rest == "Z" || rest.empty()) {
        east = 0;
    } else if (const auto offset = OffsetSeconds(rest)) {
        east = *offset;
    } else {
        return std::nullopt;
    }
    // Tested on the clock fields as written, so "1970-01-01T00:00:00+09:00" also counts as
    // clockless.
    const bool clockless = civil->hour == 0 && civil->minute == 0 && civil->second == 0 && fraction == 0 &&
        civil->month == 1 && civil->day == 1 && (civil->year == 1904 || civil->year == 1970);
    if (clockless)
        return std::nullopt;
    return Ticks(UtcSeconds(*civil) - east, fraction);
}

std::vector<CString> OrderByShotTime(const std::vector<ShotEntry>& entries)
{
    TimeSortList list;
    for (const ShotEntry& entry : entries) {
        // Each entry is keyed by its shot time or, failing that, its last-write ticks.
        list.InsertByTime({FileTimeOf(entry.shot.value_or(entry.lastWrite)), entry.name});
    }
    std::vector<CString> names;
    names.reserve(entries.size());
    // Iteration starts from the list's beginning only after Rewind.
    list.Rewind();
    while (const TimeSortRecord* record = list.GetNext())
        names.push_back(record->fileName);
    return names;
}
