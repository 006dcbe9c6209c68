#pragma once
// How the bytes of a text split into characters. A text holds the file
// system's own bytes: UTF-8 on a desktop, or the bytes an old system left in
// a name: Shift_JIS from a Windows archive, EUC-JP from an older Unix,
// Latin-1 from a Western one.
//
// A text is read one run at a time, a run being what stands between two "/"
// (0x2F is never part of a UTF-8 sequence nor a CP932 trail byte, so a path
// may join names of several kinds):
//   - a run that is valid UTF-8 reads as UTF-8;
//   - otherwise a run that decodes wholly in one or more of CP932, EUC-JP
//     and Windows-1252 reads in the one that is most plausible as a name,
//     the folder's lean deciding what the run alone cannot (NameReading);
//     read as CP932, the trail byte 0x5C of "ソ" or "表" is part of its
//     character, not a "\";
//   - otherwise each well-formed UTF-8 sequence is a character and every
//     other byte a character of its own, with no code point.
// "/" itself is a character of its own in every reading.

#include "FolderLean.h"
#include "NameReading.h"

#include <string_view>

// How a character's bytes stand for its code point.
enum class Encoding { Utf8, Cp932, EucJp, Cp1252 };

struct Character {
    static constexpr char32_t kUndecodable = 0xFFFFFFFF;

    std::string_view bytes;
    char32_t codePoint = kUndecodable;
    Encoding encoding = Encoding::Utf8;  // Cp932: bytes are then its CP932 code

    bool IsLegacy() const { return encoding != Encoding::Utf8; }

    // A one-byte character equal to ch: an ASCII character, never a byte
    // inside a longer one.
    bool Is(char ch) const { return bytes.size() == 1 && bytes[0] == ch; }
};

class CharacterWalk {
public:
    explicit CharacterWalk(std::string_view text, FolderLean lean = FolderLean::None) : m_text(text), m_lean(lean)
    {
    }

    // The next character; false after the last one.
    bool Next(Character& character);

private:
    void StartRun();

    std::string_view m_text;
    size_t m_pos = 0;
    size_t m_runEnd = 0;
    FolderLean m_lean;
    Reading m_reading = Reading::Utf8;
};
