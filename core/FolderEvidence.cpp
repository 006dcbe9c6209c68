/*
 * Tallies, for one folder, which legacy encoding its names most likely came from. Add splits a
 * name into the runs between "/" and gives one vote to each run that JudgeRun is sure of, counted
 * per encoding. Lean picks the encoding with strictly the most votes, so the order of Add calls
 * does not matter. Clear empties the tally.
 */
#include "FolderEvidence.h"

#include "NameReading.h"

namespace {

bool IsAscii(std::string_view text)
{
    for (const char ch : text) {
        if (static_cast<unsigned char>(ch) >= 0x80)
            return false;
    }
    return true;
}

}  // namespace

void FolderEvidence::Add(std::string_view name)
{
    // Most names of a folder are ASCII or UTF-8 and say nothing.
    if (IsAscii(name))
        return;
    while (!name.empty()) {
        const std::size_t slash = name.find('/');
        const std::string_view run = name.substr(0, slash);
        // Once no "/" is left, name becomes empty, so the run just cut is the last one and the
        // loop ends after it.
        name = slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
        const RunVerdict verdict = JudgeRun(run);
        if (!verdict.sure)
            continue;
        switch (verdict.reading) {
        case Reading::Cp932:
            // The slot order CP932, EUC-JP, Windows-1252 must match kLeans in Lean.
            ++m_votes[0];
            break;
        case Reading::EucJp:
            ++m_votes[1];
            break;
        case Reading::Cp1252:
            ++m_votes[2];
            break;
        case Reading::Utf8:
        case Reading::Mixed:
            break;
        }
    }
}

FolderLean FolderEvidence::Lean() const
{
    static constexpr FolderLean kLeans[] = {FolderLean::Cp932, FolderLean::EucJp, FolderLean::Cp1252};
    std::size_t most = 0;
    FolderLean lean = FolderLean::None;
    for (std::size_t i = 0; i < m_votes.size(); ++i) {
        if (m_votes[i] > most) {
            most = m_votes[i];
            lean = kLeans[i];
        } else if (m_votes[i] == most && most > 0) {
            lean = FolderLean::None;
        }
    }
    return lean;
}
