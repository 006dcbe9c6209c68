/*
 * Appends records and only notes when one arrives earlier than the last, so Rewind sorts at most
 * once per batch of inserts. GetNext then walks the vector by index.
 */
#include "TimeSortList.h"

#include <algorithm>

namespace {

FileTicks TimeOf(const TimeSortRecord& record)
{
    return TicksOf(record.lastWrite);
}

}  // namespace

void TimeSortList::InsertByTime(const TimeSortRecord& record)
{
    // An equal time keeps m_ordered true, because the stable sort would leave ties in insertion
    // order anyway.
    if (!m_records.empty() && TimeOf(record) < TimeOf(m_records.back()))
        m_ordered = false;
    m_records.push_back(record);
    m_walking = false;
}

void TimeSortList::Rewind()
{
    if (!m_ordered) {
        std::stable_sort(m_records.begin(), m_records.end(),
                         [](const TimeSortRecord& a, const TimeSortRecord& b) { return TimeOf(a) < TimeOf(b); });
        m_ordered = true;
    }
    m_cursor = 0;
    m_walking = true;
}

const TimeSortRecord* TimeSortList::GetNext()
{
    if (!m_walking || m_cursor >= m_records.size())
        return nullptr;
    return &m_records[m_cursor++];
}
