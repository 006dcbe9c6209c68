#include "EntryIdentities.h"

#include "ReleaseAside.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <string_view>
#include <utility>

namespace {

// Up to this many records are searched one by one; more are sorted in.
constexpr std::size_t kRecentLimit = 256;

std::uint64_t HashOf(const CString& name)
{
    return std::hash<std::string_view>{}(name.Bytes());
}

// Stable, by hash. One pass spreads the records by their top sixteen bits
// into groups of a handful each, as hashes spread; each group is then sorted
// where it stands, in the cache. A listing of 1,000,000 entries is sorted in
// a few tens of milliseconds, where a comparing sort over them all takes a
// hundred.
template <class Record>
void SortByHash(std::vector<Record>& records)
{
    const auto byHash = [](const Record& a, const Record& b) { return a.hash < b.hash; };
    // Below this, the spreading's tables cost more than they save.
    constexpr std::size_t kSpreadFrom = 1 << 16;
    if (records.size() < kSpreadFrom) {
        std::stable_sort(records.begin(), records.end(), byHash);
        return;
    }
    constexpr int kShift = 48;
    constexpr std::ptrdiff_t kFewRecords = 32;
    std::vector<std::size_t> starts((std::size_t{1} << (64 - kShift)) + 1);
    for (const Record& record : records)
        ++starts[(record.hash >> kShift) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<Record> sorted(records.size());
    std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
    for (const Record& record : records)
        sorted[next[record.hash >> kShift]++] = record;
    for (std::size_t group = 0; group + 1 < starts.size(); ++group) {
        const auto first = sorted.begin() + static_cast<std::ptrdiff_t>(starts[group]);
        const auto last = sorted.begin() + static_cast<std::ptrdiff_t>(starts[group + 1]);
        // A few records each, as hashes spread: moved one by one behind the
        // last that is not greater, which keeps equal hashes in their order.
        // Names made to share the top bits make a large group, sorted so.
        if (last - first > kFewRecords) {
            std::stable_sort(first, last, byHash);
            continue;
        }
        for (auto it = first + (first != last); it < last; ++it)
            std::rotate(std::upper_bound(first, it, *it, byHash), it, it + 1);
    }
    records.swap(sorted);
    ReleaseAside(sorted);
}

}  // namespace

EntryIdentities::~EntryIdentities()
{
    Clear();
}

// A listing of 1,000,000 entries holds tens of megabytes here, which go back
// off this thread.
void EntryIdentities::Clear()
{
    ReleaseAside(m_settled, m_recent);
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
    if (m_recent.empty())
        return;
    SortByHash(m_recent);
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
    ReleaseAside(m_settled);
    m_settled = std::move(merged);
    m_recent.clear();
}
