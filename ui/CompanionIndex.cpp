/*
 * Keeps the companions that GroupCompanions finds, keyed by each primary's bytes. Take rebuilds
 * the index from a full name list, Renamed follows one group's move, and Spread turns entries back
 * into every member.
 */
#include "CompanionIndex.h"

#include "CompanionGroups.h"

std::vector<CString> CompanionIndex::Take(const std::vector<CString>& names)
{
    // Cleared first, so no group from an earlier fill survives a new Take.
    m_groups.clear();
    std::vector<CString> primaries;
    for (const CompanionGroup& group : GroupCompanions(names)) {
        primaries.push_back(names[group.primary]);
        // A primary without companions is listed but not kept, so Find returns nullptr for it and
        // NoteFor gives it no note.
        if (group.companions.empty())
            continue;
        Group& kept = m_groups[names[group.primary].Bytes()];
        kept.stemLength = group.stemLength;
        for (std::size_t companion : group.companions)
            kept.companions.push_back(names[companion]);
    }
    return primaries;
}

const CompanionIndex::Group* CompanionIndex::Find(const CString& entry) const
{
    const auto found = m_groups.find(entry.Bytes());
    return found == m_groups.end() ? nullptr : &found->second;
}

void CompanionIndex::Renamed(const CString& from, const CString& to, const Group& now)
{
    m_groups.erase(from.Bytes());
    // A group left with no companions is dropped rather than kept empty, so it leaves no key in
    // the index.
    if (!now.companions.empty())
        m_groups[to.Bytes()] = now;
}

std::vector<CString> CompanionIndex::Spread(const std::vector<CString>& entries) const
{
    std::vector<CString> names;
    names.reserve(entries.size());
    for (const CString& entry : entries) {
        names.push_back(entry);
        if (const Group* group = Find(entry))
            names.insert(names.end(), group->companions.begin(), group->companions.end());
    }
    return names;
}

std::string CompanionIndex::NoteFor(std::string_view entry) const
{
    // Looked up by the same bytes that Take and Renamed store as the key.
    const auto found = m_groups.find(std::string(entry));
    if (found == m_groups.end())
        return {};
    return reinterpret_cast<const char*>(u8"＋") + std::to_string(found->second.companions.size());
}
