#pragma once
// The last few decoded files, bounded by count and by bytes, the oldest used
// going first. Safe to use from the decoding thread and the window's.

#include "PreviewJob.h"
#include "PreviewResult.h"

#include <list>
#include <mutex>
#include <optional>

class PreviewCache {
public:
    PreviewCache(std::size_t mostEntries, qsizetype mostBytes);

    std::optional<PreviewResult> Find(const PreviewJob& job);
    bool Contains(const PreviewJob& job) const;
    void Put(const PreviewJob& job, const PreviewResult& result);
    void Clear();
    std::size_t Count() const;

private:
    struct Entry {
        PreviewJob job;
        PreviewResult result;
    };
    void Trim();

    const std::size_t m_mostEntries;
    const qsizetype m_mostBytes;
    mutable std::mutex m_mutex;
    std::list<Entry> m_entries;  // the most recently used first
    qsizetype m_bytes = 0;
};
