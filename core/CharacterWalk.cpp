#include "CharacterWalk.h"

#include "Cp932.h"
#include "EucJp.h"

#include <cstdint>

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence that starts text (no overlong
// forms, no surrogates, nothing above U+10FFFF), with its code point; 0 when
// none starts there.
size_t Utf8Sequence(std::string_view text, char32_t& codePoint)
{
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    if (first < 0x80) {
        codePoint = first;
        return 1;
    }
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        codePoint = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        codePoint = first & 0x0F;
        if (first == 0xE0)
            low = 0xA0;
        if (first == 0xED)
            high = 0x9F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        codePoint = first & 0x07;
        if (first == 0xF0)
            low = 0x90;
        if (first == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if (!IsContinuation(byte(i)))
            return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    return length;
}

bool IsValidUtf8(std::string_view run)
{
    char32_t ignored = 0;
    while (!run.empty()) {
        const size_t length = Utf8Sequence(run, ignored);
        if (length == 0)
            return false;
        run.remove_prefix(length);
    }
    return true;
}

// A lead byte takes the byte after it along, whatever that byte is.
size_t Cp932Length(std::string_view text)
{
    return cp932::IsLeadByte(static_cast<unsigned char>(text[0])) && text.size() >= 2 ? 2 : 1;
}

std::uint16_t Cp932Code(std::string_view character)
{
    std::uint16_t code = 0;
    for (char byte : character)
        code = static_cast<std::uint16_t>(code << 8 | static_cast<unsigned char>(byte));
    return code;
}

bool DecodesAsCp932(std::string_view run)
{
    while (!run.empty()) {
        const size_t length = Cp932Length(run);
        if (!cp932::Decode(Cp932Code(run.substr(0, length))))
            return false;
        run.remove_prefix(length);
    }
    return true;
}

bool DecodesAsEucJp(std::string_view run)
{
    while (!run.empty()) {
        const size_t length = eucjp::CharacterLength(run);
        if (!eucjp::Decode(run.substr(0, length)))
            return false;
        run.remove_prefix(length);
    }
    return true;
}

}  // namespace

void CharacterWalk::StartRun()
{
    const size_t slash = m_text.find('/', m_pos);
    m_runEnd = slash == std::string_view::npos ? m_text.size() : slash;
    const std::string_view run = m_text.substr(m_pos, m_runEnd - m_pos);
    if (IsValidUtf8(run))
        m_reading = Reading::Utf8;
    else if (DecodesAsCp932(run))
        m_reading = Reading::Cp932;
    else if (DecodesAsEucJp(run))
        m_reading = Reading::EucJp;
    else
        m_reading = Reading::Mixed;
}

bool CharacterWalk::Next(Character& character)
{
    if (m_pos >= m_text.size())
        return false;
    character = Character();
    if (m_text[m_pos] == '/') {
        character.bytes = m_text.substr(m_pos, 1);
        character.codePoint = '/';
        ++m_pos;
        return true;
    }
    if (m_pos >= m_runEnd)
        StartRun();
    const std::string_view rest = m_text.substr(m_pos, m_runEnd - m_pos);
    size_t length = 0;
    switch (m_reading) {
    case Reading::Cp932: {
        length = Cp932Length(rest);
        character.codePoint = cp932::Decode(Cp932Code(rest.substr(0, length))).value_or(Character::kUndecodable);
        character.encoding = Encoding::Cp932;
        break;
    }
    case Reading::EucJp:
        length = eucjp::CharacterLength(rest);
        character.codePoint = eucjp::Decode(rest.substr(0, length)).value_or(Character::kUndecodable);
        character.encoding = Encoding::EucJp;
        break;
    case Reading::Utf8:
    case Reading::Mixed:
        length = Utf8Sequence(rest, character.codePoint);
        if (length == 0) {
            length = 1;
            character.codePoint = Character::kUndecodable;
        }
        break;
    }
    character.bytes = rest.substr(0, length);
    m_pos += length;
    return true;
}
