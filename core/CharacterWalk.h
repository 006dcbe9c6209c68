#pragma once
// How the bytes of a text split into characters. A text holds the file
// system's own bytes: UTF-8 on a desktop, or Shift_JIS bytes that an old
// Windows archive left in a name.
//
// A text is read one run at a time, a run being what stands between two "/"
// (0x2F is never part of a UTF-8 sequence nor a CP932 trail byte, so a path
// may join names of both kinds):
//   - a run that is valid UTF-8 reads as UTF-8;
//   - otherwise a run that decodes wholly as CP932 reads as CP932, so the
//     trail byte 0x5C of "ソ" or "表" is part of its character, not a "\";
//   - otherwise a run that decodes wholly as EUC-JP reads as EUC-JP;
//   - otherwise each well-formed UTF-8 sequence is a character and every
//     other byte a character of its own, with no code point.
// "/" itself is a character of its own in every reading.

#include <string_view>

// How a character's bytes stand for its code point.
enum class Encoding { Utf8, Cp932, EucJp };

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
    explicit CharacterWalk(std::string_view text) : m_text(text) {}

    // The next character; false after the last one.
    bool Next(Character& character);

private:
    enum class Reading { Utf8, Cp932, EucJp, Mixed };

    void StartRun();

    std::string_view m_text;
    size_t m_pos = 0;
    size_t m_runEnd = 0;
    Reading m_reading = Reading::Utf8;
};
