#pragma once
// What is drawn over a name, beside its characters, so that no name can pass
// for another: the mark of each character that draws nothing, moves others
// or looks like another, and the tag of the legacy encoding its bytes were
// read in. The marks are for drawing only; the characters stay as they are,
// so a field showing them still holds the name's own text.
//
//   "a\tb"          a ␉ drawn for the tab
//   "photo\u202Egpj.exe"   U+202E drawn in a box, nothing reordered
//   "end "          a ␣ drawn for the trailing space (also leading ones, and
//                   every space of a name of spaces only)
//   "か\u3099"       が drawn as letters built from pieces (decomposed, as a
//                   Mac writes names); "e" and three stacked accents likewise
//   Shift_JIS bytes  ソフト with the tag [SJIS] after it

#include "FolderLean.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class MarkKind {
    Picture,     // a control: its control picture stands in its place
    Code,        // a format, bidi or separator character, an unusual space, a
                 // U+FFFD of the name's own: its code stands in its place
    EdgeSpace,   // a space at the start or the end: ␣ stands in its place
    Decomposed,  // a letter and the marks NFC would join to it: drawn, marked
    Stacked,     // a letter and two or more marks no character holds: drawn, marked
};

struct NameMark {
    std::size_t first = 0;  // the first character covered, counted in code points of the shown text
    std::size_t count = 1;  // how many characters it covers
    MarkKind kind = MarkKind::Code;
    std::string label;      // UTF-8, what stands in the character's place: "␉", "U+202E", "␣"; empty
                            // for the marks that leave the characters drawn
};

struct ShownName {
    std::string text;  // DisplayUtf8: the characters, one code point per character of the walk
    std::vector<NameMark> marks;  // in order, none overlapping
    std::string tag;              // "SJIS", "EUC", "Latin-1", or empty for UTF-8 and undecodable bytes

    bool IsPlain() const { return marks.empty() && tag.empty(); }
};

// The name's bytes as the list and the name fields show them, read with the
// folder's lean. An undecodable byte is shown as U+FFFD and carries no mark;
// a U+FFFD that is the name's own character carries one.
ShownName ShowName(std::string_view bytes, FolderLean lean = FolderLean::None);
