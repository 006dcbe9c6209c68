#pragma once
// With companions on, the list holds one entry per photo, its primary
// member; this keeps what goes with each entry, and shows how many beside it.

#include "CString.h"
#include "EntryNotes.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CompanionIndex : public EntryNotes {
public:
    struct Group {
        std::vector<CString> companions;
        // The bytes every member shares with the primary before its own suffix.
        std::size_t stemLength = 0;
    };

    // Groups the names (GroupCompanions) and keeps each primary's companions;
    // what was kept before is dropped. Returns the primaries, in the order
    // of the names given.
    std::vector<CString> Take(const std::vector<CString>& names);
    void Clear() { m_groups.clear(); }

    // The companions of the entry with this text; nullptr for an entry that
    // has none.
    const Group* Find(const CString& entry) const;
    // The entry's group now has these names: its primary moved from from
    // to to, its companions to those given.
    void Renamed(const CString& from, const CString& to, const Group& now);
    // The entries given, each followed by its companions: what the list holds
    // once companions are off.
    std::vector<CString> Spread(const std::vector<CString>& entries) const;

    // "＋2" beside an entry with two companions.
    std::string NoteFor(std::string_view entry) const override;

private:
    std::unordered_map<std::string, Group> m_groups;  // by the primary's bytes
};
