#pragma once
// Which encoding the bytes of a name were written in, when they are not
// UTF-8. Many byte strings decode in more than one legacy encoding: EUC-JP
// kana and kanji use only the bytes 0xA1-0xFE, which CP932 also reads, as
// half-width katakana ("\xA5\xBD\xA5\xD5\xA5\xC8" is ソフト in EUC-JP and
// ･ｽ･ﾕ･ﾈ in CP932); a Latin-1 letter before an ASCII one is a CP932 kanji
// ("Fran\xE7ais" is Français, or Fran軋is). Reading order alone cannot
// decide, so each reading that decodes is judged by how plausible it is as
// a name, and where the name alone cannot tell, the folder's other names do.
//
// Plausible: whole kana, common kanji and Latin letters between Latin
// letters; implausible: half-width katakana mixed with symbols such as ･,
// a small kana or a sound mark where none can stand, a kanji between Latin
// letters, accented letters and symbols run together, controls, "\".

#include "FolderLean.h"

#include <optional>
#include <string_view>

// How the bytes of one run (what stands between two "/") read.
enum class Reading { Utf8, Cp932, EucJp, Cp1252, Mixed };

// How implausible the run is as a name when read in a legacy encoding
// (0 for plain ASCII, more for each unlikely character or neighbour);
// nullopt when the run does not decode wholly in it, or read as
// Windows-1252 gives neither a letter nor a common symbol. Reading::Utf8 and
// Reading::Mixed have no such measure.
std::optional<double> Implausibility(std::string_view run, Reading legacy);

struct RunVerdict {
    Reading reading = Reading::Mixed;
    // The name says so by itself: it reads far better in this encoding than
    // in any other way. Only such names speak for their folder.
    bool sure = false;
};

// The run read on its own: valid UTF-8 as UTF-8, else the most plausible of
// the legacy readings (CP932, EUC-JP, Windows-1252 in that order on a tie)
// and Mixed (UTF-8 sequences and single bytes, each byte that reads as
// nothing counting against it): a name cut inside a UTF-8 character stays
// UTF-8 with one undecodable byte.
RunVerdict JudgeRun(std::string_view run);

// The run read in its folder: a reading the folder leans to wins unless
// another is plainly better for this name.
Reading ReadRun(std::string_view run, FolderLean lean);
