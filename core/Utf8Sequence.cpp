/*
 * Decodes one UTF-8 sequence from its lead byte, narrowing the range allowed for the second byte
 * to reject overlong forms, surrogates and values above U+10FFFF. IsValidUtf8 steps through a text
 * with it and skips ASCII bytes directly.
 */
#include "Utf8Sequence.h"

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::size_t Utf8Sequence(std::string_view text, char32_t& codePoint)
{
    // byte(0) is read before any size check, so the text must not be empty.
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    if (first < 0x80) {
        codePoint = first;
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        codePoint = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        codePoint = first & 0x0F;
        // E0 with a second byte below A0 would encode a value below U+0800, an overlong form. ED
        // with a second byte above 9F would encode a surrogate. F0 and F4 bound the four-byte
        // forms the same way.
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
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(byte(i)))
            return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    return length;
}

bool IsValidUtf8(std::string_view text)
{
    char32_t ignored = 0;
    while (!text.empty()) {
        // Most bytes of most names are ASCII.
        if (static_cast<unsigned char>(text.front()) < 0x80) {
            text.remove_prefix(1);
            continue;
        }
        const std::size_t length = Utf8Sequence(text, ignored);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}
