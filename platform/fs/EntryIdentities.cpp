#include "EntryIdentities.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace {

// Up to this many records are searched one by one; more are sorted in.
constexpr std::size_t kRecentLimit = 256;

std::uint64_t HashOf(const CString& name)
{
    return std::hash<std::string_view>{}(name.Bytes());
}

}  // namespace

void EntryIdentities::Clear()
{
    m_settled = {};
    m_recent = {};
}

void EntryIdentities::Remember(const CString& name, const FileIdentity& identity)
{
    m_recent.push_back({HashOf(name), identity});
}

std::optional<FileIdentity> EntryIdentities::Find(const CString& name) const
{
    const std::uint64_t hash = HashOf(name);
    if (m_recent.size() > kRecentLimit)
        Settle();
    for (auto it = m_recent.rbegin(); it != m_recent.rend(); ++it) {
        if (it->hash == hash)
            return it->identity;
    }
    const auto found = std::lower_bound(m_settled.begin(), m_settled.end(), hash,
                                        [](const Record& record, std::uint64_t key) { return record.hash < key; });
    if (found == m_settled.end() || found->hash != hash)
        return std::nullopt;
    return found->identity;
}

// Merges the recent records into the settled ones; of records with one hash
// the newest stays.
void EntryIdentities::Settle() const
{
    const auto byHash = [](const Record& a, const Record& b) { return a.hash < b.hash; };
    std::stable_sort(m_recent.begin(), m_recent.end(), byHash);
    std::vector<Record> merged;
    merged.reserve(m_settled.size() + m_recent.size());
    auto settled = m_settled.begin();
    for (auto recent = m_recent.begin(); recent != m_recent.end(); ++recent) {
        if (recent + 1 != m_recent.end() && (recent + 1)->hash == recent->hash)
            continue;
        while (settled != m_settled.end() && settled->hash < recent->hash)
            merged.push_back(*settled++);
        if (settled != m_settled.end() && settled->hash == recent->hash)
            ++settled;
        merged.push_back(*recent);
    }
    merged.insert(merged.end(), settled, m_settled.end());
    m_settled = std::move(merged);
    m_recent.clear();
}
