// How a name's legacy bytes read: each reading judged by how plausible it is
// as a name, the folder's other names deciding what one name cannot, and how
// often that is what the name's writer meant, over a corpus of real-looking
// names.

#include "FolderEvidence.h"
#include "NameReading.h"
#include "TextForms.h"

#include "Encoded.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Turns a reading into text so that EXPECT_STREQ reports a mismatch by name rather than by enum
// value; a value outside the enumeration gives ?.
const char* NameOf(Reading reading)
{
    switch (reading) {
    case Reading::Utf8:
        return "UTF-8";
    case Reading::Cp932:
        return "CP932";
    case Reading::EucJp:
        return "EUC-JP";
    case Reading::Cp1252:
        return "Windows-1252";
    case Reading::Mixed:
        return "mixed";
    }
    return "?";
}

// Names as old archives and disks hold them, each alone.
TEST(NameReading, ANameAloneReadsAsItsWriterWroteIt)
{
    struct Row {
        const char* label;
        std::string bytes;
        Reading expected;
    };
    // Each row holds a name encoded one way and the reading it must get with no folder evidence.
    // As the rows show, Mixed covers bytes that no single reading takes whole, such as UTF-8 cut
    // in the middle of a character.
    const Row rows[] = {
        // EUC-JP kana use bytes 0xA1-0xDF only: CP932 reads them as half-width
        // katakana mixed with ･ and ､.
        {"EUC-JP ソフト", Encoded(u8"ソフト", "EUC-JP"), Reading::EucJp},
        {"EUC-JP テスト.txt", Encoded(u8"テスト.txt", "EUC-JP"), Reading::EucJp},
        {"EUC-JP 夏休み", Encoded(u8"夏休み", "EUC-JP"), Reading::EucJp},
        {"EUC-JP 写真, two common kanji against ｼｵｿｿ", Encoded(u8"写真", "EUC-JP"), Reading::EucJp},
        {"EUC-JP 東京, which CP932 cannot read", Encoded(u8"東京", "EUC-JP"), Reading::EucJp},
        {"EUC-JP 日本語のメモ.txt", Encoded(u8"日本語のメモ.txt", "EUC-JP"), Reading::EucJp},
        {"Shift_JIS ソフト, trail bytes 0x5C", Encoded(u8"ソフト", "CP932"), Reading::Cp932},
        {"Shift_JIS 表, not ¢ and a backslash", Encoded(u8"表", "CP932"), Reading::Cp932},
        {"Shift_JIS 日本.txt, not “ú–{", Encoded(u8"日本.txt", "CP932"), Reading::Cp932},
        {"Shift_JIS 写真_001.jpg", Encoded(u8"写真_001.jpg", "CP932"), Reading::Cp932},
        {"Shift_JIS half-width ﾃｽﾄ.txt", Encoded(u8"ﾃｽﾄ.txt", "CP932"), Reading::Cp932},
        {"Shift_JIS half-width ｶﾞｲﾄﾞ, sound marks where they stand", Encoded(u8"ｶﾞｲﾄﾞ", "CP932"), Reading::Cp932},
        {"Shift_JIS half-width ﾊﾞｯｸｱｯﾌﾟ", Encoded(u8"ﾊﾞｯｸｱｯﾌﾟ", "CP932"), Reading::Cp932},
        // A Latin-1 letter before an ASCII letter is a CP932 lead and trail byte.
        {"Latin-1 Français, not Fran軋is", Encoded(u8"Français", "CP1252"), Reading::Cp1252},
        {"Latin-1 École, not ﾉcole", Encoded(u8"École", "CP1252"), Reading::Cp1252},
        {"Latin-1 café.txt", Encoded(u8"café.txt", "CP1252"), Reading::Cp1252},
        {"Latin-1 Müller", Encoded(u8"Müller", "CP1252"), Reading::Cp1252},
        {"Windows-1252 quotes: L’été", Encoded(u8"L’été", "CP1252"), Reading::Cp1252},
        {"UTF-8 stays UTF-8", Utf8(u8"ソフト.txt"), Reading::Utf8},
        {"UTF-8 cut inside its last character", Utf8(u8"写真") + "\xE3\x81", Reading::Mixed},
        {"Latin-1 ÿ after a letter", "a\xFF", Reading::Cp1252},
        {"a byte no encoding reads", "a\x81", Reading::Mixed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // If a row's bytes are empty, ASSERT_FALSE stops the whole test, not just this row.
        ASSERT_FALSE(row.bytes.empty());
        EXPECT_STREQ(NameOf(JudgeRun(row.bytes).reading), NameOf(row.expected));
        // ReadRun with no folder lean must agree with the judgement of the name alone.
        EXPECT_STREQ(NameOf(ReadRun(row.bytes, FolderLean::None)), NameOf(row.expected));
    }
}

// One old system wrote the folder: names it alone can read decide the names
// that read well either way, and a name that plainly reads otherwise keeps
// its own reading.
TEST(NameReading, TheFolderDecidesWhatOneNameCannot)
{
    // These two names are placed in the folders below to set each folder's lean.
    const std::string eucOnly = Encoded(u8"東京駅.jpg", "EUC-JP");
    const std::string sjisOnly = Encoded(u8"ｶﾞｲﾄﾞ.txt", "CP932");
    struct Row {
        const char* label;
        std::vector<std::string> folder;
        std::string name;
        Reading expected;
    };
    // Each row gets a fresh FolderEvidence, so no row's names sway another.
    const Row rows[] = {
        {"half-width ﾌｧｲﾙ beside other Shift_JIS names", {sjisOnly, Encoded(u8"ｿﾌﾄ.txt", "CP932")},
         Encoded(u8"ﾌｧｲﾙ", "CP932"), Reading::Cp932},
        {"half-width ﾀﾅｶ beside other Shift_JIS names", {sjisOnly, Encoded(u8"表.txt", "CP932")},
         Encoded(u8"ﾀﾅｶ", "CP932"), Reading::Cp932},
        {"EUC-JP 写真 beside EUC-JP names", {eucOnly, Encoded(u8"夏休み.jpg", "EUC-JP")},
         Encoded(u8"写真", "EUC-JP"), Reading::EucJp},
        {"Latin-1 Français in a Shift_JIS folder", {sjisOnly, Encoded(u8"写真.jpg", "CP932")},
         Encoded(u8"Français", "CP1252"), Reading::Cp1252},
        {"EUC-JP ソフト in a Shift_JIS folder", {sjisOnly}, Encoded(u8"ソフト", "EUC-JP"), Reading::EucJp},
        {"UTF-8 names say nothing", {Utf8(u8"写真.jpg"), Utf8(u8"メモ.txt")}, Encoded(u8"ﾀﾅｶ", "CP932"),
         JudgeRun(Encoded(u8"ﾀﾅｶ", "CP932")).reading},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        FolderEvidence evidence;
        for (const std::string& name : row.folder)
            evidence.Add(name);
        // The name being read is counted in the evidence too, as in the corpus test, where every
        // name of a folder is added before any is read.
        evidence.Add(row.name);
        EXPECT_STREQ(NameOf(ReadRun(row.name, evidence.Lean())), NameOf(row.expected));
    }
}

TEST(NameReading, AFolderLeansToWhatMostOfItsSureNamesSay)
{
    const std::string euc = Encoded(u8"東京.txt", "EUC-JP");
    const std::string sjis = Encoded(u8"ｶﾞｲﾄﾞ.txt", "CP932");
    const std::string latin = Encoded(u8"café.txt", "CP1252");
    struct Row {
        const char* label;
        std::vector<std::string> names;
        FolderLean expected;
    };
    const Row rows[] = {
        {"nothing legacy", {Utf8(u8"写真.jpg"), "a.txt"}, FolderLean::None},
        {"one EUC-JP name", {Utf8(u8"写真.jpg"), euc}, FolderLean::EucJp},
        {"Shift_JIS outnumbers EUC-JP", {sjis, euc, sjis}, FolderLean::Cp932},
        {"Latin-1", {latin, "a.txt"}, FolderLean::Cp1252},
        {"a tie leans to none", {sjis, euc}, FolderLean::None},
        // 写真 reads better as EUC-JP than as ｼｵｿｿ, but not by enough to speak.
        {"ambiguous names say nothing", {Encoded(u8"写真", "EUC-JP")}, FolderLean::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // The same names are added in both orders, and the lean must not depend on order, so a tie
        // such as one Shift_JIS and one EUC-JP name gives None either way.
        FolderEvidence forward;
        FolderEvidence backward;
        for (std::size_t i = 0; i < row.names.size(); ++i) {
            forward.Add(row.names[i]);
            backward.Add(row.names[row.names.size() - 1 - i]);
        }
        EXPECT_EQ(forward.Lean(), row.expected);
        EXPECT_EQ(backward.Lean(), row.expected);
    }
}

// Reads one name per line from the corpus directory set by NAME_CORPUS_DIR, skipping empty lines;
// a missing file gives an empty list, which the size check below reports along with the path.
std::vector<std::string> CorpusNames(const char* file)
{
    std::ifstream in(std::string(NAME_CORPUS_DIR) + "/" + file);
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty())
            names.push_back(line);
    }
    return names;
}

// Counts the right readings out of the names read, for one kind or for all kinds together.
struct Score {
    int right = 0;
    int total = 0;
    // Share is right as a percentage of total, and 0 when nothing was counted, so no division by
    // zero occurs.
    double Share() const { return total == 0 ? 0 : 100.0 * right / total; }
};

// Real-looking names written by old systems, read alone and among their
// folder's names (folders of eight, as they stand in the corpus). Right means
// shown as the writer meant it: the reading's text equals the name's.
TEST(NameReading, ChoosesRightOnACorpusOfRealLookingNames)
{
    struct Kind {
        const char* label;
        const char* file;
        const char* encoding;
        double aloneAtLeast;
        double inFolderAtLeast;
    };
    const Kind kinds[] = {
        {"Japanese names in Shift_JIS", "japanese.txt", "CP932", 95, 99},
        {"Japanese names in EUC-JP", "japanese.txt", "EUC-JP", 90, 99},
        {"half-width katakana in Shift_JIS", "halfwidth.txt", "CP932", 60, 95},
        {"Western names in Windows-1252", "latin.txt", "CP1252", 95, 99},
    };
    // Names are grouped into folders of eight consecutive corpus lines, and the last folder may be
    // smaller: 53 names give six full folders and one of five.
    constexpr std::size_t kFolderSize = 8;
    Score allAlone;
    Score allInFolder;
    std::printf("%-36s %8s %10s %6s\n", "names", "alone", "in folder", "count");
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.label);
        struct Written {
            std::string utf8;
            std::string bytes;
        };
        std::vector<Written> written;
        for (const std::string& name : CorpusNames(kind.file)) {
            // Names the encoding cannot hold, and byte strings judged to be UTF-8, are left out,
            // so only legacy readings are scored.
            const std::optional<std::string> bytes = Encoded(name, kind.encoding);
            if (bytes && JudgeRun(*bytes).reading != Reading::Utf8)
                written.push_back({name, *bytes});
        }
        // Fewer than fifty usable names ends the test, printing the path of the corpus file.
        ASSERT_GE(written.size(), 50u) << NAME_CORPUS_DIR << "/" << kind.file;
        Score alone;
        Score inFolder;
        for (std::size_t first = 0; first < written.size(); first += kFolderSize) {
            const std::size_t end = std::min(written.size(), first + kFolderSize);
            // All names of the folder go into the evidence before any is read, so each name in a
            // folder gets the same lean.
            FolderEvidence evidence;
            for (std::size_t i = first; i < end; ++i)
                evidence.Add(written[i].bytes);
            for (std::size_t i = first; i < end; ++i) {
                // Right means DisplayUtf8 gives back exactly the UTF-8 name the bytes were made
                // from; the alone call passes no lean, and the in-folder call passes the folder's
                // lean.
                const bool rightAlone = DisplayUtf8(written[i].bytes) == written[i].utf8;
                const bool rightInFolder = DisplayUtf8(written[i].bytes, evidence.Lean()) == written[i].utf8;
                // A bool adds as 0 or 1.
                alone.right += rightAlone;
                inFolder.right += rightInFolder;
                ++alone.total;
                ++inFolder.total;
                // Only in-folder misses are printed, to show which names still read wrong.
                if (!rightInFolder)
                    std::printf("  wrong in its folder: %s as %s\n", written[i].utf8.c_str(),
                                DisplayUtf8(written[i].bytes, evidence.Lean()).c_str());
            }
        }
        // Both scores count the same names, so alone.total serves as the count column.
        std::printf("%-36s %7.1f%% %9.1f%% %6d\n", kind.label, alone.Share(), inFolder.Share(), alone.total);
        // Each kind has its own floors; the lowest is 60 percent, for half-width katakana read
        // alone.
        EXPECT_GE(alone.Share(), kind.aloneAtLeast);
        EXPECT_GE(inFolder.Share(), kind.inFolderAtLeast);
        allAlone.right += alone.right;
        allAlone.total += alone.total;
        allInFolder.right += inFolder.right;
        allInFolder.total += inFolder.total;
    }
    // The total over all kinds is printed but not checked.
    std::printf("%-36s %7.1f%% %9.1f%% %6d\n", "all", allAlone.Share(), allInFolder.Share(), allAlone.total);
}

}  // namespace
