#pragma once
// A UTF-8 text in the bytes an old system would have written it in, through
// glibc's converter: Encoded(u8"ソフト", "EUC-JP") -> "\xA5\xBD\xA5\xD5\xA5\xC8".
// nullopt when the encoding has no form for some character.

#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

inline std::optional<std::string> Encoded(std::string_view utf8, const char* encoding)
{
    const iconv_t converter = iconv_open(encoding, "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out(utf8.size() * 4 + 4, '\0');
    char* source = const_cast<char*>(utf8.data());
    size_t sourceLeft = utf8.size();
    char* target = out.data();
    size_t targetLeft = out.size();
    const size_t converted = iconv(converter, &source, &sourceLeft, &target, &targetLeft);
    iconv_close(converter);
    if (converted == static_cast<size_t>(-1))
        return std::nullopt;
    out.resize(out.size() - targetLeft);
    return out;
}

inline std::string Encoded(const char8_t* utf8, const char* encoding)
{
    return Encoded(std::string_view(reinterpret_cast<const char*>(utf8)), encoding).value_or("");
}
