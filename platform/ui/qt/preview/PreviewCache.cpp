/*
 * Keeps decoded results in a list ordered by last use, under one mutex. Find moves a hit to the
 * front. Put replaces any entry for the same job, adds the new one at the front, then Trim drops
 * entries from the back until both count and byte total are within bounds.
 */
#include "PreviewCache.h"

PreviewCache::PreviewCache(std::size_t mostEntries, qsizetype mostBytes)
    : m_mostEntries(mostEntries), m_mostBytes(mostBytes)
{
}

std::optional<PreviewResult> PreviewCache::Find(const PreviewJob& job)
{
    std::lock_guard lock(m_mutex);
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->job == job) {
            // Splicing relinks the node without copying it, so the hit becomes the newest and the
            // last one Trim would drop.
            m_entries.splice(m_entries.begin(), m_entries, it);
            return m_entries.front().result;
        }
    }
    return std::nullopt;
}

bool PreviewCache::Contains(const PreviewJob& job) const
{
    std::lock_guard lock(m_mutex);
    for (const Entry& entry : m_entries) {
        if (entry.job == job)
            return true;
    }
    return false;
}

void PreviewCache::Put(const PreviewJob& job, const PreviewResult& result)
{
    std::lock_guard lock(m_mutex);
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->job == job) {
            // A repeated job replaces its entry, and its cost comes off first, so m_bytes stays
            // the sum of the costs in the list.
            m_bytes -= it->result.Cost();
            m_entries.erase(it);
            break;
        }
    }
    m_entries.push_front({job, result});
    m_bytes += result.Cost();
    Trim();
}

void PreviewCache::Clear()
{
    std::lock_guard lock(m_mutex);
    m_entries.clear();
    m_bytes = 0;
}

std::size_t PreviewCache::Count() const
{
    std::lock_guard lock(m_mutex);
    return m_entries.size();
}

// The newest entry stays even when it alone is over the bound: it is the one
// on show.
void PreviewCache::Trim()
{
    while (m_entries.size() > 1 && (m_entries.size() > m_mostEntries || m_bytes > m_mostBytes)) {
        m_bytes -= m_entries.back().result.Cost();
        m_entries.pop_back();
    }
}
