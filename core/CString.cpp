/*
 * Implements the byte string's members on its std::string and lean. Constructors accept null
 * pointers as empty text. Left, Right, Mid and Delete clamp their counts through ClampedCount, and
 * the parts they return keep the whole's lean. ReverseFind walks characters through CharacterWalk
 * under the string's own lean, so only whole one-byte characters can match. Format measures the
 * output before writing it, and appending adopts the tail's lean only when this text has none.
 */
#include "CString.h"

#include "CharacterWalk.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {

// Brings a requested count into 0..available: a zero or negative count gives 0. For example,
// Left(-3) on "abc" gives "" and Left(10) gives "abc".
size_t ClampedCount(int count, size_t available)
{
    if (count <= 0)
        return 0;
    return std::min(static_cast<size_t>(count), available);
}

}  // namespace

CString::CString(const char* bytes)
{
    if (bytes)
        m_bytes = bytes;
}

CString::CString(const char8_t* utf8)
{
    if (utf8)
        m_bytes = reinterpret_cast<const char*>(utf8);
}

CString CString::FromBytes(std::string_view bytes, FolderLean lean)
{
    CString text;
    text.m_bytes = bytes;
    text.m_lean = lean;
    return text;
}

CString CString::Left(int count) const
{
    return FromBytes(std::string_view(m_bytes).substr(0, ClampedCount(count, m_bytes.size())), m_lean);
}

CString CString::Right(int count) const
{
    size_t length = ClampedCount(count, m_bytes.size());
    // length is at most the size, so the start never goes below 0; Right(2) on "abcde" starts at 3
    // and gives "de".
    return FromBytes(std::string_view(m_bytes).substr(m_bytes.size() - length), m_lean);
}

CString CString::Mid(int first) const
{
    return FromBytes(std::string_view(m_bytes).substr(ClampedCount(first, m_bytes.size())), m_lean);
}

CString CString::Mid(int first, int count) const
{
    size_t start = ClampedCount(first, m_bytes.size());
    // The count is clamped against what remains after start, not the whole length, so Mid(3, 10)
    // on "abcde" gives "de".
    return FromBytes(std::string_view(m_bytes).substr(start, ClampedCount(count, m_bytes.size() - start)), m_lean);
}

int CString::Delete(int index, int count)
{
    size_t start = ClampedCount(index, m_bytes.size());
    m_bytes.erase(start, ClampedCount(count, m_bytes.size() - start));
    return GetLength();
}

int CString::ReverseFind(char ch) const
{
    int found = -1;
    CharacterWalk walk(m_bytes, m_lean);
    Character character;
    while (walk.Next(character)) {
        // Later matches overwrite earlier ones, so the last one wins. The character's bytes view
        // m_bytes itself, so the pointer difference is a byte position: '/' in "a/b/c" gives 3.
        if (character.Is(ch))
            found = static_cast<int>(character.bytes.data() - m_bytes.data());
    }
    return found;
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list measuring;
    va_copy(measuring, args);
    // With a null buffer vsnprintf only returns the length needed, without the NUL. The copy is
    // used because a va_list is consumed by the call.
    int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length < 0) {
        va_end(args);
        m_bytes.clear();
        return;
    }
    // Built aside: an argument may be this string's own bytes.
    std::string formatted(static_cast<size_t>(length), '\0');
    // The size passed is one more than the text so that vsnprintf's terminating NUL fits and no
    // character is cut off.
    std::vsnprintf(formatted.data(), formatted.size() + 1, format, args);
    va_end(args);
    m_bytes = std::move(formatted);
}

CString& CString::operator+=(const CString& tail)
{
    m_bytes += tail.m_bytes;
    // A lean the text already has is kept even when the tail carries a different one.
    if (m_lean == FolderLean::None)
        m_lean = tail.m_lean;
    return *this;
}

CString& CString::operator+=(char ch)
{
    m_bytes += ch;
    return *this;
}
