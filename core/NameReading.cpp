#include "NameReading.h"

#include "Cp1252.h"
#include "Cp932.h"
#include "EucJp.h"
#include "Utf8Sequence.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// What kind of character a reading gives, as far as its plausibility in a
// name goes. JIS X 0208 characters are told apart by their row, which the
// bytes give directly in both Japanese encodings.
enum class Kind : std::uint8_t {
    AsciiLetter,
    AsciiOther,  // digits, space, punctuation
    Backslash,
    Control,
    LatinLetter,   // À-ÿ, Œ œ Š š Ž ž Ÿ
    LatinSymbol,   // the rest of Windows-1252 beyond ASCII
    CommonSymbol,  // of those, the ones names do hold: – — ' ' " " © ® ° € ™ « »
    Kana,          // hiragana, katakana, ー 々
    Kanji1,        // JIS level 1: the common kanji
    Kanji2,        // JIS level 2
    JisPunct,      // row 1: 、。・「」（）～ …
    JisSymbol,     // rows 2 and 8: ○ ※ → and box drawing
    FullAlnum,     // row 3: ０-９ Ａ-ｚ
    Foreign,       // rows 6 and 7: Greek and Cyrillic
    Rare,          // vendor rows, user-defined codes, JIS X 0212
    HalfKana,      // ｦ ｱ-ﾝ
    HalfSmall,     // ｧ-ｯ
    HalfMark,      // ﾞ ﾟ
    HalfLong,      // ｰ
    HalfPunct,     // ｡ ｢ ｣ ､ ･
};

struct Decoded {
    char32_t codePoint;
    Kind kind;
};

using Characters = std::vector<Decoded>;

// Costs, roughly bits of surprise: what a name of that kind would hold.
constexpr double kBackslash = 8;  // no Windows name holds one; it is the trail byte of ソ 表 能
constexpr double kControl = 12;
constexpr double kLatinLetter = 1.5;
constexpr double kLatinSymbol = 4.5;
constexpr double kCommonSymbol = 3;
constexpr double kKana = 1;
constexpr double kKanji1 = 2;
constexpr double kKanji2 = 4.5;
constexpr double kJisPunct = 2.5;
constexpr double kJisSymbol = 4.5;
constexpr double kFullAlnum = 3;
constexpr double kForeign = 6;
constexpr double kRare = 6;
constexpr double kHalfWidthFirst = 2.5;  // a half-width katakana word's first letter
constexpr double kHalfWidthNext = 1;     // and each letter that goes on with it
constexpr double kHalfWidthStray = 8;    // a small kana or ｰ with no kana before it
constexpr double kSoundMarkStray = 10;   // ﾞ or ﾟ after a kana that takes none
constexpr double kHalfPunct = 6;
// Read as UTF-8 sequences and single bytes: each byte that reads as nothing
// is shown as U+FFFD, so a reading that gives it a plausible character wins.
// Legacy bytes seldom form a three- or four-byte sequence by chance, but
// often a two-byte one (half-width katakana pairs read as Armenian or
// Thaana); a name cut inside its last character is a common slip.
constexpr double kUndecodableByte = 8;
constexpr double kCutAtTheEnd = 4;
constexpr double kUtf8TwoBytes = 3;
constexpr double kUtf8Longer = 0.5;
// Neighbours: a Latin letter beside an ASCII one is a word; accented
// letters and symbols run together are what Japanese bytes read as Latin-1
// look like; a Japanese character between two Latin letters is what a
// Latin-1 letter read as CP932 looks like.
constexpr double kLatinInWord = -1;
constexpr double kLatinRunTogether = 2;
constexpr double kJapaneseInLatinWord = 6;

// How much better another reading must be to win over the folder's, and
// how much better the best one must be for a name to speak for its folder.
constexpr double kLeanWeight = 4;
constexpr double kSureMargin = 5;

bool IsJapanese(Kind kind)
{
    return kind >= Kind::Kana;
}

bool IsHalfWidthLetter(Kind kind)
{
    return kind == Kind::HalfKana || kind == Kind::HalfSmall || kind == Kind::HalfMark || kind == Kind::HalfLong;
}

bool IsLatinHigh(Kind kind)
{
    return kind == Kind::LatinLetter || kind == Kind::LatinSymbol || kind == Kind::CommonSymbol;
}

Kind AsciiKind(char32_t ch)
{
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'))
        return Kind::AsciiLetter;
    if (ch == '\\')
        return Kind::Backslash;
    if (ch < 0x20 || ch == 0x7F)
        return Kind::Control;
    return Kind::AsciiOther;
}

Kind HalfWidthKind(char32_t ch)
{
    if (ch <= 0xFF65)
        return Kind::HalfPunct;
    if (ch >= 0xFF67 && ch <= 0xFF6F)
        return Kind::HalfSmall;
    if (ch == 0xFF70)
        return Kind::HalfLong;
    if (ch >= 0xFF9E)
        return Kind::HalfMark;
    return Kind::HalfKana;
}

// Row 1 to 94 of JIS X 0208.
Kind RowKind(int row, char32_t ch)
{
    if (ch == U'ー' || ch == U'々' || (ch >= U'ゝ' && ch <= U'ゞ') || (ch >= U'ヽ' && ch <= U'ヾ'))
        return Kind::Kana;
    if (row == 1)
        return Kind::JisPunct;
    if (row == 2 || row == 8)
        return Kind::JisSymbol;
    if (row == 3)
        return Kind::FullAlnum;
    if (row == 4 || row == 5)
        return Kind::Kana;
    if (row == 6 || row == 7)
        return Kind::Foreign;
    if (row >= 16 && row <= 47)
        return Kind::Kanji1;
    if (row >= 48 && row <= 84)
        return Kind::Kanji2;
    return Kind::Rare;
}

bool DecodeCp932(std::string_view run, Characters& out)
{
    while (!run.empty()) {
        const std::size_t length = cp932::CharacterLength(run);
        const std::optional<char32_t> ch = cp932::Decode(cp932::CodeOf(run.substr(0, length)));
        if (!ch)
            return false;
        const auto lead = static_cast<unsigned char>(run[0]);
        if (length == 1) {
            out.push_back({*ch, *ch < 0x80 ? AsciiKind(*ch) : HalfWidthKind(*ch)});
        } else if (lead >= 0xED) {
            out.push_back({*ch, Kind::Rare});  // IBM extensions and user-defined codes
        } else {
            const auto trail = static_cast<unsigned char>(run[1]);
            const int pair = lead <= 0x9F ? lead - 0x81 : lead - 0xC1;
            out.push_back({*ch, RowKind(pair * 2 + 1 + (trail >= 0x9F ? 1 : 0), *ch)});
        }
        run.remove_prefix(length);
    }
    return true;
}

bool DecodeEucJp(std::string_view run, Characters& out)
{
    while (!run.empty()) {
        const std::size_t length = eucjp::CharacterLength(run);
        const std::optional<char32_t> ch = eucjp::Decode(run.substr(0, length));
        if (!ch)
            return false;
        const auto lead = static_cast<unsigned char>(run[0]);
        if (length == 1)
            out.push_back({*ch, AsciiKind(*ch)});
        else if (lead == 0x8E)
            out.push_back({*ch, HalfWidthKind(*ch)});
        else if (length == 3)
            out.push_back({*ch, Kind::Rare});
        else
            out.push_back({*ch, RowKind(lead - 0xA0, *ch)});
        run.remove_prefix(length);
    }
    return true;
}

bool IsLatinLetter(char32_t ch)
{
    if (ch >= 0xC0 && ch <= 0xFF)
        return ch != 0xD7 && ch != 0xF7;
    return ch == 0x152 || ch == 0x153 || ch == 0x160 || ch == 0x161 || ch == 0x178 || ch == 0x17D || ch == 0x17E;
}

bool IsCommonSymbol(char32_t ch)
{
    static constexpr char32_t kCommon[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x00A9,
                                           0x00AE, 0x00B0, 0x20AC, 0x2122, 0x00AB, 0x00BB};
    for (const char32_t common : kCommon) {
        if (ch == common)
            return true;
    }
    return false;
}

bool DecodeCp1252(std::string_view run, Characters& out)
{
    for (const char byte : run) {
        const std::optional<char32_t> ch = cp1252::Decode(static_cast<unsigned char>(byte));
        if (!ch)
            return false;
        Kind kind = Kind::LatinSymbol;
        if (*ch < 0x80)
            kind = AsciiKind(*ch);
        else if (IsLatinLetter(*ch))
            kind = Kind::LatinLetter;
        else if (IsCommonSymbol(*ch))
            kind = Kind::CommonSymbol;
        out.push_back({*ch, kind});
    }
    return true;
}

// A Windows-1252 reading holds every byte but five, so it is only a reading
// when it gives a letter or a symbol names do hold: bytes that read only as
// ƒ ‡ ¤ ¶ are something else.
bool ReadsAsLatin(const Characters& characters)
{
    for (const Decoded& ch : characters) {
        if (ch.kind == Kind::LatinLetter || ch.kind == Kind::CommonSymbol)
            return true;
    }
    return false;
}

// ｳ ｶ-ｺ ｻ-ｿ ﾀ-ﾄ ﾊ-ﾎ take ﾞ; ﾊ-ﾎ take ﾟ.
bool TakesSoundMark(char32_t kana, char32_t mark)
{
    const bool semiVoiced = kana >= 0xFF8A && kana <= 0xFF8E;
    if (mark == 0xFF9F)
        return semiVoiced;
    return kana == 0xFF73 || (kana >= 0xFF76 && kana <= 0xFF84) || semiVoiced;
}

// ｬ ｭ ｮ stand after a kana of the i row (ｷ ｼ ﾁ ﾆ ﾋ ﾐ ﾘ, and these voiced);
// ｧ-ｫ and ｯ after any kana.
bool TakesSmallKana(const Decoded& before, char32_t small)
{
    if (before.kind == Kind::HalfMark)
        return true;
    if (before.kind != Kind::HalfKana)
        return false;
    if (small < 0xFF6C || small > 0xFF6E)
        return true;
    static constexpr char32_t kIRow[] = {0xFF77, 0xFF7C, 0xFF81, 0xFF86, 0xFF8B, 0xFF90, 0xFF98};
    for (const char32_t kana : kIRow) {
        if (before.codePoint == kana)
            return true;
    }
    return false;
}

double HalfWidthCost(const Decoded& ch, const Decoded* before)
{
    const bool afterLetter = before && IsHalfWidthLetter(before->kind);
    switch (ch.kind) {
    case Kind::HalfKana:
        return afterLetter ? kHalfWidthNext : kHalfWidthFirst;
    case Kind::HalfSmall:
        return before && TakesSmallKana(*before, ch.codePoint) ? kHalfWidthNext : kHalfWidthStray;
    case Kind::HalfMark:
        return before && before->kind == Kind::HalfKana && TakesSoundMark(before->codePoint, ch.codePoint)
                   ? kHalfWidthNext
                   : kSoundMarkStray;
    case Kind::HalfLong:
        return afterLetter ? kHalfWidthNext : kHalfWidthStray;
    default:
        return kHalfPunct;
    }
}

double OwnCost(const Decoded& ch, const Decoded* before)
{
    switch (ch.kind) {
    case Kind::AsciiLetter:
    case Kind::AsciiOther:
        return 0;
    case Kind::Backslash:
        return kBackslash;
    case Kind::Control:
        return kControl;
    case Kind::LatinLetter:
        return kLatinLetter;
    case Kind::LatinSymbol:
        return kLatinSymbol;
    case Kind::CommonSymbol:
        return kCommonSymbol;
    case Kind::Kana:
        return kKana;
    case Kind::Kanji1:
        return kKanji1;
    case Kind::Kanji2:
        return kKanji2;
    case Kind::JisPunct:
        return kJisPunct;
    case Kind::JisSymbol:
        return kJisSymbol;
    case Kind::FullAlnum:
        return kFullAlnum;
    case Kind::Foreign:
        return kForeign;
    case Kind::Rare:
        return kRare;
    case Kind::HalfKana:
    case Kind::HalfSmall:
    case Kind::HalfMark:
    case Kind::HalfLong:
    case Kind::HalfPunct:
        return HalfWidthCost(ch, before);
    }
    return 0;
}

double NeighbourCost(const Decoded& ch, const Decoded* before, const Decoded* after)
{
    auto is = [](const Decoded* neighbour, Kind kind) { return neighbour && neighbour->kind == kind; };
    auto isLatinHigh = [](const Decoded* neighbour) { return neighbour && IsLatinHigh(neighbour->kind); };
    double cost = 0;
    if (ch.kind == Kind::LatinLetter && (is(before, Kind::AsciiLetter) || is(after, Kind::AsciiLetter)))
        cost += kLatinInWord;
    if (IsLatinHigh(ch.kind)) {
        cost += isLatinHigh(before) ? kLatinRunTogether : 0;
        cost += isLatinHigh(after) ? kLatinRunTogether : 0;
    }
    if (IsJapanese(ch.kind) && is(before, Kind::AsciiLetter) && is(after, Kind::AsciiLetter))
        cost += kJapaneseInLatinWord;
    return cost;
}

double CostOf(const Characters& characters)
{
    double cost = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const Decoded* before = i > 0 ? &characters[i - 1] : nullptr;
        const Decoded* after = i + 1 < characters.size() ? &characters[i + 1] : nullptr;
        cost += OwnCost(characters[i], before) + NeighbourCost(characters[i], before, after);
    }
    return cost;
}

// Whether the run is the beginning of a UTF-8 sequence, cut off.
bool IsCutSequence(std::string_view run)
{
    for (const std::string_view tail : {"\x80", "\x80\x80", "\x80\x80\x80"}) {
        char32_t ignored = 0;
        const std::string completed = std::string(run) + std::string(tail);
        if (Utf8Sequence(completed, ignored) == completed.size())
            return true;
    }
    return false;
}

double MixedCost(std::string_view run)
{
    double cost = 0;
    while (!run.empty()) {
        char32_t ignored = 0;
        const std::size_t length = Utf8Sequence(run, ignored);
        if (length == 0 && run.size() <= 3 && IsCutSequence(run))
            return cost + kCutAtTheEnd;
        if (length == 0) {
            cost += kUndecodableByte;
            run.remove_prefix(1);
            continue;
        }
        if (length == 1)
            cost += OwnCost({static_cast<char32_t>(run[0]), AsciiKind(static_cast<char32_t>(run[0]))}, nullptr);
        else if (length == 2)
            cost += kUtf8TwoBytes;
        else
            cost += kUtf8Longer;
        run.remove_prefix(length);
    }
    return cost;
}

constexpr std::array<Reading, 3> kLegacyReadings = {Reading::Cp932, Reading::EucJp, Reading::Cp1252};

Reading ReadingOf(FolderLean lean)
{
    switch (lean) {
    case FolderLean::None:
        return Reading::Mixed;
    case FolderLean::Cp932:
        return Reading::Cp932;
    case FolderLean::EucJp:
        return Reading::EucJp;
    case FolderLean::Cp1252:
        return Reading::Cp1252;
    }
    return Reading::Mixed;
}

struct Ranked {
    Reading best = Reading::Mixed;
    double bestCost = 0;
    double runnerUpCost = 0;
};

// The readings of a run that is not UTF-8, the one with the least cost
// first: the legacy readings that decode, and the mixed one, which always
// does. The folder's reading, if any, counts its cost less by the lean's
// weight.
Ranked Rank(std::string_view run, Reading favoured)
{
    Ranked ranked{Reading::Mixed, MixedCost(run), std::numeric_limits<double>::infinity()};
    for (const Reading reading : kLegacyReadings) {
        std::optional<double> cost = Implausibility(run, reading);
        if (!cost)
            continue;
        if (reading == favoured)
            *cost -= kLeanWeight;
        if (*cost < ranked.bestCost) {
            ranked.runnerUpCost = ranked.bestCost;
            ranked.best = reading;
            ranked.bestCost = *cost;
        } else if (*cost < ranked.runnerUpCost) {
            ranked.runnerUpCost = *cost;
        }
    }
    return ranked;
}

}  // namespace

std::optional<double> Implausibility(std::string_view run, Reading legacy)
{
    Characters characters;
    characters.reserve(run.size());
    bool decoded = false;
    switch (legacy) {
    case Reading::Cp932:
        decoded = DecodeCp932(run, characters);
        break;
    case Reading::EucJp:
        decoded = DecodeEucJp(run, characters);
        break;
    case Reading::Cp1252:
        decoded = DecodeCp1252(run, characters) && ReadsAsLatin(characters);
        break;
    case Reading::Utf8:
    case Reading::Mixed:
        break;
    }
    if (!decoded)
        return std::nullopt;
    return CostOf(characters);
}

RunVerdict JudgeRun(std::string_view run)
{
    if (IsValidUtf8(run))
        return {Reading::Utf8, false};
    const Ranked ranked = Rank(run, Reading::Mixed);
    if (ranked.best == Reading::Mixed)
        return {Reading::Mixed, false};
    return {ranked.best, ranked.runnerUpCost - ranked.bestCost >= kSureMargin};
}

Reading ReadRun(std::string_view run, FolderLean lean)
{
    if (IsValidUtf8(run))
        return Reading::Utf8;
    return Rank(run, ReadingOf(lean)).best;
}
