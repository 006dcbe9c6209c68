#include "TextForms.h"

#include "CharacterWalk.h"
#include "Cp932.h"
#include "Utf8Sequence.h"
#include "VisibleMarks.h"

#include <array>
#include <cstdint>
#include <optional>

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
// Before a code point's three bytes: above every byte a CP932 form starts with.
constexpr char kNoFormMark = '\xFF';
// Before an undecodable byte: above the first byte of every code point.
constexpr char kUndecodableMark = '\x11';

constexpr std::string_view kLeftToRightMark = "\xE2\x80\x8E";  // U+200E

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

// Printable ASCII only: shown as it is in every form.
bool IsPlainAscii(std::string_view text)
{
    for (char ch : text) {
        if (ch < 0x20 || ch > 0x7E)
            return false;
    }
    return true;
}

void AppendCodePointKey(std::string& key, char32_t codePoint)
{
    if (const std::optional<std::uint16_t> code = cp932::SortCode(codePoint)) {
        AppendCode(key, *code);
        return;
    }
    key += kNoFormMark;
    key += static_cast<char>(codePoint >> 16);
    key += static_cast<char>((codePoint >> 8) & 0xFF);
    key += static_cast<char>(codePoint & 0xFF);
}

// The keys of the ASCII characters, made once: most characters of a name
// are ASCII, and a scan makes a million keys.
const std::array<std::string, 0x80>& AsciiKeys()
{
    static const std::array<std::string, 0x80> keys = [] {
        std::array<std::string, 0x80> made;
        for (char32_t codePoint = 0; codePoint < 0x80; ++codePoint)
            AppendCodePointKey(made[codePoint], codePoint);
        return made;
    }();
    return keys;
}

void AppendKey(std::string& key, const Character& character)
{
    if (character.encoding == Encoding::Cp932) {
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
    AppendCodePointKey(key, character.codePoint);
}

}  // namespace

std::string DisplayUtf8(std::string_view text, FolderLean lean)
{
    if (IsAscii(text))
        return std::string(text);
    std::string shown;
    shown.reserve(text.size() + 8);
    CharacterWalk walk(text, lean);
    Character character;
    while (walk.Next(character)) {
        if (character.codePoint == Character::kUndecodable)
            shown += kReplacement;
        else if (character.IsLegacy())
            AppendUtf8(shown, character.codePoint);
        else
            shown += character.bytes;
    }
    return shown;
}

std::string MarkedDisplayUtf8(std::string_view text, FolderLean lean)
{
    if (IsPlainAscii(text))
        return std::string(text);
    std::string shown;
    shown.reserve(text.size() + 8);
    // Spaces after a right-to-left letter wait: before another such letter
    // they belong to its phrase, before anything else the mark goes first.
    bool inRightToLeft = false;
    std::size_t waitingSpaces = 0;
    auto endRightToLeft = [&] {
        if (inRightToLeft)
            shown += kLeftToRightMark;
        shown.append(waitingSpaces, ' ');
        inRightToLeft = false;
        waitingSpaces = 0;
    };
    CharacterWalk walk(text, lean);
    Character character;
    while (walk.Next(character)) {
        const char32_t codePoint = character.codePoint;
        if (inRightToLeft && codePoint == U' ') {
            ++waitingSpaces;
            continue;
        }
        if (codePoint != Character::kUndecodable && IsRightToLeftLetter(codePoint)) {
            shown.append(waitingSpaces, ' ');
            waitingSpaces = 0;
            inRightToLeft = true;
            AppendUtf8(shown, codePoint);
            continue;
        }
        endRightToLeft();
        if (codePoint == Character::kUndecodable)
            shown += kReplacement;
        else if (NeedsVisibleMark(codePoint))
            shown += VisibleMark(codePoint);
        else
            AppendUtf8(shown, codePoint);
    }
    endRightToLeft();
    return shown;
}

CString ShownForm(const CString& text)
{
    return CString::FromBytes(DisplayUtf8(text.Bytes(), text.Lean()));
}

CString TextFromControl(const CString& member, std::string_view shownUtf8, TextShown form)
{
    const std::string memberShown =
        form == TextShown::Marked ? MarkedDisplayUtf8(member.Bytes(), member.Lean()) : DisplayUtf8(member.Bytes(), member.Lean());
    if (shownUtf8 == memberShown)
        return member;
    return CString::FromBytes(shownUtf8);
}

bool HoldsReplacementCharacter(std::string_view text)
{
    CharacterWalk walk(text);
    Character character;
    while (walk.Next(character)) {
        if (character.codePoint == 0xFFFD)
            return true;
    }
    return false;
}

bool HoldsUndecodableByte(std::string_view text, FolderLean lean)
{
    CharacterWalk walk(text, lean);
    Character character;
    while (walk.Next(character)) {
        if (character.codePoint == Character::kUndecodable)
            return true;
    }
    return false;
}

std::string SortKey(std::string_view text, FolderLean lean)
{
    // No reserve: most keys fit in the string itself, and 100,000 of them are
    // made at once.
    std::string key;
    if (IsAscii(text)) {
        for (char ch : text)
            key += Folded(ch);
        return key;
    }
    // A name in UTF-8 reads as UTF-8 whatever the lean, one code point after
    // another: the walk's work of reading runs is not needed, and a scan
    // makes a million of these keys.
    if (IsValidUtf8(text)) {
        const std::array<std::string, 0x80>& asciiKeys = AsciiKeys();
        char32_t codePoint = 0;
        for (std::size_t at = 0; at < text.size();) {
            const auto byte = static_cast<unsigned char>(text[at]);
            if (byte < 0x80) {
                key += asciiKeys[byte];
                ++at;
                continue;
            }
            at += Utf8Sequence(text.substr(at), codePoint);
            AppendCodePointKey(key, codePoint);
        }
        return key;
    }
    CharacterWalk walk(text, lean);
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
        if (character.encoding == Encoding::Cp932 || character.codePoint < 0x80) {
            length += character.bytes.size();
            continue;
        }
        const std::optional<std::uint16_t> code = cp932::ExactCode(character.codePoint);
        length += code && *code < 0x100 ? 1 : 2;
    }
    return length;
}
