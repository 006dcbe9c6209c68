#pragma once
// What the program derives from a text's own bytes (see CharacterWalk for how
// they read): the form a person sees, the key of the list's sorted order, and
// the length the text has in code page 932. Each takes the lean of the
// folder the text was listed from, which decides how its legacy bytes read.

#include "CString.h"

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 for editing: UTF-8 as it is, a CP932 or EUC-JP reading decoded
// ("\x83\x5C" -> "ソ"), each undecodable byte as U+FFFD.
std::string DisplayUtf8(std::string_view text, FolderLean lean = FolderLean::None);
// The same as a text, read with the text's lean: what a person who retypes
// the name would type.
CString ShownForm(const CString& text);

// UTF-8 for showing a name where it is not edited (the list, a read-only
// field, a message): DisplayUtf8 with a visible mark for each character that
// draws nothing or moves others ("a\tb" -> "a␉b", "photo\u202Egpj.exe" ->
// "photo⟨U+202E⟩gpj.exe"), U+FFFD only for an undecodable byte, and a
// left-to-right mark after each right-to-left stretch, so that what follows
// it (a number, the extension) stays in its place in a left-to-right line.
std::string MarkedDisplayUtf8(std::string_view text, FolderLean lean = FolderLean::None);

// Which of the two forms above a control shows.
enum class TextShown { AsTyped, Marked };

// What a control showing shownUtf8 gives back for member: member itself, its
// bytes unchanged, while the control still shows it in the form it shows
// texts (a Shift_JIS name passes through the old-name field and still names
// its file); otherwise what the control shows, which is UTF-8.
CString TextFromControl(const CString& member, std::string_view shownUtf8, TextShown form = TextShown::AsTyped);

// Whether a text holds U+FFFD as a character. In a name composed from the
// fields it only ever stands for bytes that could not be shown.
bool HoldsReplacementCharacter(std::string_view text);
// Whether some character of the text is an undecodable byte.
bool HoldsUndecodableByte(std::string_view text, FolderLean lean = FolderLean::None);

// Texts compare by their keys, byte by byte (unsigned). A character with a
// CP932 form has that form as its key (for 〜 ‖ − ¢ £ ¬ — their JIS X 0208
// code in Shift_JIS form), ASCII letters folded to lower case, so
// names sort as Japanese users know them (A and a together, kana before
// kanji, kanji in JIS order); "ソ" read as CP932 and "ソ" in UTF-8 get the same
// key. A character without one follows every character with one, by code
// point, and an undecodable byte follows those, by its value. No key is the
// beginning of another character's key, so a key begins with another exactly
// when the text begins with the other's characters.
std::string SortKey(std::string_view text, FolderLean lean = FolderLean::None);

// Bytes of the text's CP932 form, counting two for a character that has none.
std::size_t Cp932FormLength(std::string_view text);
