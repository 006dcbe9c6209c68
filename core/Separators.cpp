/*
 * Finds separators by walking whole characters, so a double-byte character whose trail byte is
 * 0x5C never counts as a backslash.
 */
#include "Separators.h"

#include "CharacterWalk.h"

int LastSeparator(std::string_view bytes)
{
    int last = -1;
    CharacterWalk walk(bytes);
    Character character;
    while (walk.Next(character)) {
        if (character.Is('\\') || character.Is('/'))
            last = static_cast<int>(character.bytes.data() - bytes.data());
    }
    return last;
}

bool EndsWithSeparator(std::string_view bytes)
{
    return !bytes.empty() && LastSeparator(bytes) == static_cast<int>(bytes.size()) - 1;
}
