/*
 * Works out the marks and the encoding tag drawn over a name. ShowName decodes the bytes with the
 * folder's lean into one code point per character and takes the tag from the first legacy-decoded
 * character. It then scans the code points once. A single-character mark from MarkOfOne comes
 * first; otherwise MarkOfCluster may cover a letter and the combining marks after it. Each step
 * resumes after what it covered, so the marks come in order and never overlap.
 */
#include "NameMarks.h"

#include "CharacterWalk.h"
#include "Composition.h"
#include "TextForms.h"
#include "VisibleMarks.h"

#include <optional>

namespace {

constexpr char32_t kUndecodable = Character::kUndecodable;

const char* TagOf(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        // A UTF-8 character gives no tag, so the loop in ShowName keeps looking for a legacy one.
        return "";
    case Encoding::Cp932:
        return "SJIS";
    case Encoding::EucJp:
        return "EUC";
    case Encoding::Cp1252:
        return "Latin-1";
    }
    return "";
}

// Spaces that look like U+0020 or like nothing wherever they stand. The
// ideographic space, which Japanese names hold between words, is only marked
// at an edge.
bool IsLookAlikeSpace(char32_t ch)
{
    return ch == 0x00A0 || ch == 0x1680 || (ch >= 0x2000 && ch <= 0x200A) || ch == 0x202F || ch == 0x205F;
}

std::string CodeLabel(char32_t ch)
{
    // VisibleMark gives "⟨U+202E⟩"; a drawn box stands for the brackets.
    const std::string bracketed = VisibleMark(ch);
    const std::string_view open = "\u27E8";
    const std::string_view close = "\u27E9";
    // Both brackets are three bytes in UTF-8, so the label "⟨U+202E⟩" becomes "U+202E".
    return bracketed.substr(open.size(), bracketed.size() - open.size() - close.size());
}

std::optional<NameMark> MarkOfOne(std::size_t index, char32_t ch, bool atEdge)
{
    // Bytes that decode to nothing are shown as U+FFFD by the walk and carry no mark here, or in
    // the cluster check.
    if (ch == kUndecodable)
        return std::nullopt;
    if (ch < 0x20 || ch == 0x7F)
        return NameMark{index, 1, MarkKind::Picture, VisibleMark(ch)};
    // U+3000 is marked only at an edge, because Japanese names hold it between words.
    if (NeedsVisibleMark(ch) || IsLookAlikeSpace(ch) || (atEdge && ch == 0x3000))
        return NameMark{index, 1, MarkKind::Code, CodeLabel(ch)};
    if (atEdge && ch == U' ')
        return NameMark{index, 1, MarkKind::EdgeSpace, "\u2423"};
    return std::nullopt;
}

bool IsEdgeSpace(char32_t ch)
{
    return ch == U' ' || ch == 0x3000;
}

// From first, the letter and the marks after it: composing ones make it
// decomposed, two or more that compose with nothing make it stacked.
std::optional<NameMark> MarkOfCluster(const std::vector<char32_t>& characters, std::size_t first, std::size_t& end)
{
    // Each joined pair replaces composed, so a later mark is tried against the letter built so
    // far. For example, か then U+3099 joins to が, which gives Decomposed with count 2.
    char32_t composed = characters[first];
    bool composes = false;
    int stray = 0;
    end = first + 1;
    while (end < characters.size()) {
        const char32_t next = characters[end];
        if (const std::optional<char32_t> joined = ComposePair(composed, next)) {
            composed = *joined;
            composes = true;
        } else if (IsGenericCombiningMark(next)) {
            ++stray;
        } else {
            break;
        }
        ++end;
    }
    // When both happen, Stacked takes precedence over Decomposed.
    if (stray >= 2)
        return NameMark{first, end - first, MarkKind::Stacked, ""};
    if (composes)
        return NameMark{first, end - first, MarkKind::Decomposed, ""};
    return std::nullopt;
}

}  // namespace

ShownName ShowName(std::string_view bytes, FolderLean lean)
{
    ShownName shown;
    shown.text = DisplayUtf8(bytes, lean);
    std::vector<char32_t> characters;
    CharacterWalk walk(bytes, lean);
    Character character;
    while (walk.Next(character)) {
        characters.push_back(character.codePoint);
        if (shown.tag.empty() && character.IsLegacy())
            shown.tag = TagOf(character.encoding);
    }
    std::size_t leading = 0;
    while (leading < characters.size() && IsEdgeSpace(characters[leading]))
        ++leading;
    std::size_t trailing = characters.size();
    while (trailing > leading && IsEdgeSpace(characters[trailing - 1]))
        --trailing;

    std::size_t i = 0;
    while (i < characters.size()) {
        const bool atEdge = i < leading || i >= trailing;
        if (std::optional<NameMark> mark = MarkOfOne(i, characters[i], atEdge)) {
            shown.marks.push_back(std::move(*mark));
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        if (characters[i] != kUndecodable) {
            if (std::optional<NameMark> mark = MarkOfCluster(characters, i, end))
                shown.marks.push_back(std::move(*mark));
        }
        // Even when the cluster gives no mark, i jumps past every mark it absorbed, so those marks
        // are not checked one by one.
        i = end;
    }
    return shown;
}
