// CString's byte-counting operations on any text and any counts, negative and
// huge ones included: the results are the clamped byte ranges, and
// ReverseFind only ever answers a character of its own, never a byte inside
// a longer one.
//
// Input: mode byte, two counts (a signed byte each, or four bytes where the
// mode's bit 0 / bit 1 says so), the character to find, then the text, up to
// a NUL.

#include "CString.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "TextOracle.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

int ReadCount(FuzzInput& input, bool wide)
{
    if (wide)
        return input.Int32();
    return static_cast<std::int8_t>(input.Byte());
}

std::size_t Clamp(int count, std::size_t available)
{
    if (count <= 0)
        return 0;
    return std::min(static_cast<std::size_t>(count), available);
}

void CheckRanges(const std::string& s, int a, int b)
{
    const CString text = CString::FromBytes(s);
    const std::size_t n = s.size();

    const std::size_t left = Clamp(a, n);
    FUZZ_REQUIRE(text.Left(a).Bytes() == s.substr(0, left), "Left is not the clamped prefix");
    FUZZ_REQUIRE(text.Right(a).Bytes() == s.substr(n - left), "Right is not the clamped suffix");

    const std::size_t first = Clamp(a, n);
    FUZZ_REQUIRE(text.Mid(a).Bytes() == s.substr(first), "Mid(first) is not the clamped tail");
    const std::size_t count = Clamp(b, n - first);
    const CString middle = text.Mid(a, b);
    FUZZ_REQUIRE(middle.Bytes() == s.substr(first, count), "Mid(first, count) is not the clamped range");
    FUZZ_REQUIRE(text.Left(a) + middle + text.Mid(static_cast<int>(first + count)) == text,
                 "Left, Mid and the rest do not make up the text");

    CString shortened = text;
    const int length = shortened.Delete(a, b);
    FUZZ_REQUIRE(length == shortened.GetLength(), "Delete returns another length than the result's");
    FUZZ_REQUIRE(static_cast<std::size_t>(length) == n - count, "Delete removes another count than Mid takes");
    FUZZ_REQUIRE(shortened.Bytes() == s.substr(0, first) + s.substr(first + count),
                 "Delete removes another range than Mid takes");
}

void CheckReverseFind(const std::string& s, char ch)
{
    const int found = CString::FromBytes(s).ReverseFind(ch);
    // The expected answer: the last character that is the single byte ch.
    int expected = -1;
    for (const oracle::Character& character : oracle::Characters(s)) {
        if (character.length == 1 && s[character.start] == ch)
            expected = static_cast<int>(character.start);
    }
    FUZZ_REQUIRE(found == expected, "ReverseFind misses the last single-byte match or finds a byte inside a character");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t mode = input.Byte();
    const int a = ReadCount(input, (mode & 1) != 0);
    const int b = ReadCount(input, (mode & 2) != 0);
    const char ch = static_cast<char>(input.Byte());
    const std::string s(input.Piece());

    CheckRanges(s, a, b);
    CheckReverseFind(s, ch);
    return 0;
}
