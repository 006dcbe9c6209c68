#pragma once
// A UTF-8 literal as the bytes a text or a file name holds: u8"写真" -> the
// six bytes of its UTF-8.

#include <string>

inline std::string Utf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}
