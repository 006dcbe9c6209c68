/*
 * Splits a text into characters one at a time. Each '/' comes back as a character of its own. The
 * bytes between slashes form a run, whose reading ReadRun chooses once when the walk enters it,
 * and each character of the run is then measured and decoded in that reading.
 */
#include "CharacterWalk.h"

#include "Cp1252.h"
#include "Cp932.h"
#include "EucJp.h"
#include "Utf8Sequence.h"

void CharacterWalk::StartRun()
{
    // A run ends at the next '/' or at the end of the text.
    const size_t slash = m_text.find('/', m_pos);
    m_runEnd = slash == std::string_view::npos ? m_text.size() : slash;
    const std::string_view run = m_text.substr(m_pos, m_runEnd - m_pos);
    m_reading = ReadRun(run, m_lean);
}

bool CharacterWalk::Next(Character& character)
{
    if (m_pos >= m_text.size())
        return false;
    // Cleared so that no code point or encoding carries over from the previous character.
    character = Character();
    // This check comes before the run check, since m_runEnd then sits on this slash. In "ab/cd"
    // the run "ab" ends at 2, the slash is returned, then position 3 passes 2 and starts the run
    // "cd".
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
    case Reading::Cp932:
        length = cp932::CharacterLength(rest);
        character.codePoint = cp932::Decode(cp932::CodeOf(rest.substr(0, length))).value_or(Character::kUndecodable);
        character.encoding = Encoding::Cp932;
        break;
    case Reading::EucJp:
        length = eucjp::CharacterLength(rest);
        character.codePoint = eucjp::Decode(rest.substr(0, length)).value_or(Character::kUndecodable);
        character.encoding = Encoding::EucJp;
        break;
    case Reading::Cp1252:
        length = 1;
        character.codePoint = cp1252::Decode(static_cast<unsigned char>(rest[0])).value_or(Character::kUndecodable);
        character.encoding = Encoding::Cp1252;
        break;
    case Reading::Utf8:
    case Reading::Mixed:
        length = Utf8Sequence(rest, character.codePoint);
        // A zero length means no well-formed sequence; taking one byte keeps the walk moving.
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
