#include "TextForms.h"

#include "CharacterWalk.h"
#include "Cp932.h"

#include <cstdint>
#include <optional>

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
// Before a code point's three bytes: above every byte a CP932 form starts with.
constexpr char kNoFormMark = '\xFF';
// Before an undecodable byte: above the first byte of every code point.
constexpr char kUndecodableMark = '\x11';

bool IsAscii(std::string_view text)
{
    for (char ch : text) {
        if (static_cast<unsigned char>(ch) >= 0x80)
            return false;
    }
    return true;
}

char Folded(char ch)
{
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

void AppendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// A trail byte in 'A'..'Z' is half of a character ("ア" is 0x83 0x41) and stays.
void AppendCode(std::string& key, std::uint16_t code)
{
    if (code < 0x100) {
        key += Folded(static_cast<char>(code));
        return;
    }
    key += static_cast<char>(code >> 8);
    key += static_cast<char>(code & 0xFF);
}

void AppendKey(std::string& key, const Character& character)
{
    if (character.cp932) {
        if (character.bytes.size() == 1)
            key += Folded(character.bytes[0]);
        else
            key += character.bytes;
        return;
    }
    if (character.codePoint == Character::kUndecodable) {
        key += kNoFormMark;
        key += kUndecodableMark;
        key += '\0';
        key += character.bytes[0];
        return;
    }
    if (const std::optional<std::uint16_t> code = cp932::ExactCode(character.codePoint)) {
        AppendCode(key, *code);
        return;
    }
    key += kNoFormMark;
    key += static_cast<char>(character.codePoint >> 16);
    key += static_cast<char>((character.codePoint >> 8) & 0xFF);
    key += static_cast<char>(character.codePoint & 0xFF);
}

}  // namespace

std::string DisplayUtf8(std::string_view text)
{
    if (IsAscii(text))
        return std::string(text);
    std::string shown;
    shown.reserve(text.size() + 8);
    CharacterWalk walk(text);
    Character character;
    while (walk.Next(character)) {
        if (character.codePoint == Character::kUndecodable)
            shown += kReplacement;
        else if (character.cp932)
            AppendUtf8(shown, character.codePoint);
        else
            shown += character.bytes;
    }
    return shown;
}

CString ShownForm(const CString& text)
{
    return CString::FromBytes(DisplayUtf8(text.Bytes()));
}

CString TextFromControl(const CString& member, std::string_view shownUtf8)
{
    if (shownUtf8 == DisplayUtf8(member.Bytes()))
        return member;
    return CString::FromBytes(shownUtf8);
}

std::string SortKey(std::string_view text)
{
    // No reserve: most keys fit in the string itself, and 100,000 of them are
    // made at once.
    std::string key;
    if (IsAscii(text)) {
        for (char ch : text)
            key += Folded(ch);
        return key;
    }
    CharacterWalk walk(text);
    Character character;
    while (walk.Next(character))
        AppendKey(key, character);
    return key;
}

std::size_t Cp932FormLength(std::string_view text)
{
    std::size_t length = 0;
    CharacterWalk walk(text);
    Character character;
    while (walk.Next(character)) {
        if (character.cp932 || character.codePoint < 0x80) {
            length += character.bytes.size();
            continue;
        }
        const std::optional<std::uint16_t> code = cp932::ExactCode(character.codePoint);
        length += code && *code < 0x100 ? 1 : 2;
    }
    return length;
}
