#pragma once
// What the names of one folder say about the legacy encoding its old names
// were written in. Each name that is sure of its reading by itself
// (NameReading's JudgeRun) speaks for that encoding; the folder leans to the
// one most names speak for, and to none on a tie. The lean depends only on
// which names were added, not on their order.

#include "FolderLean.h"

#include <array>
#include <cstddef>
#include <string_view>

class FolderEvidence {
public:
    // A bare name, or a path whose every run between "/" counts.
    void Add(std::string_view name);
    void Clear() { m_votes = {}; }

    FolderLean Lean() const;

private:
    std::array<std::size_t, 3> m_votes{};  // CP932, EUC-JP, Windows-1252
};
