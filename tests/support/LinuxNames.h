#pragma once
// The kinds of names a Linux desktop has, as the file system holds them: for
// the tests of every rule that reads a name character by character and of
// the file system's round trip. None holds a ".", "\" or "/" character, so a
// test can put its own around them.

#include "Utf8.h"

#include <string>
#include <vector>

struct LinuxName {
    const char* label;
    std::string bytes;
};

inline const std::vector<LinuxName>& LinuxNames()
{
    static const std::vector<LinuxName> names = {
        {"wave dash U+301C, as input methods type it", Utf8(u8"a〜b")},
        {"full-width tilde U+FF5E", Utf8(u8"a～b")},
        {"white heart", Utf8(u8"ライブ♡")},
        {"emoji", Utf8(u8"🍣")},
        {"e with acute, NFC", Utf8(u8"caf\u00E9")},
        {"e with acute, NFD", Utf8(u8"cafe\u0301")},
        {"decomposed ga, as from a Mac", Utf8(u8"か\u3099")},
        {"circled one", Utf8(u8"①")},
        {"髙", Utf8(u8"髙")},
        {"𠮷, beyond the BMP", Utf8(u8"𠮷")},
        {"ソ and 表 in UTF-8", Utf8(u8"ソ表")},
        {"ソフト in Shift_JIS bytes, trail bytes 0x5C", "\x83\x5C\x83\x74\x83\x67"},
        {"表 in Shift_JIS bytes", "\x95\x5C"},
        {"東京 in EUC-JP bytes, from an older Unix system", "\xC5\xEC\xB5\xFE"},
        {"a lone 0xFF byte", "\xFF"},
        {"UTF-8 with a stray byte", Utf8(u8"写真") + "\x83"},
    };
    return names;
}
