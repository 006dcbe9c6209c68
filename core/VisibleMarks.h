#pragma once
// The characters that draw nothing or move other characters, and what is
// drawn for them where a name is shown, so that a name cannot pass for
// another ("photo\u202Egpj.exe" would otherwise read "photoexe.jpg").

#include <string>

// C0 and C1 controls, DEL, the bidi controls and every other format
// character (zero-width space, U+FEFF, soft hyphen...), the line and
// paragraph separators, and U+FFFD itself, which on screen stands for an
// undecodable byte only.
bool NeedsVisibleMark(char32_t codePoint);

// What is shown for such a character, as UTF-8: its control picture where
// Unicode has one ("\t" -> "␉"), otherwise its code in brackets
// (U+202E -> "⟨U+202E⟩").
std::string VisibleMark(char32_t codePoint);

// A letter of a right-to-left script (Hebrew, Arabic, Syriac, Thaana, N'Ko
// and their presentation forms), by block.
bool IsRightToLeftLetter(char32_t codePoint);
