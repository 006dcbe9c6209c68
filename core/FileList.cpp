#include "FileList.h"

#include "TextForms.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>

namespace {

// The position after the last entry whose key is not greater than key. The
// entries need not be in order (appends and inserts never sort): the halving
// still ends somewhere, and inserting there moves no entry relative to
// another.
size_t UpperBound(const std::vector<CString>& entries, const std::string& key)
{
    size_t low = 0;
    size_t high = entries.size();
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (key < SortKey(entries[middle].Bytes()))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

}  // namespace

void FileList::ResetContent()
{
    if (m_observer)
        m_observer->BeginReset();
    m_entries.clear();
    m_pending.clear();
    m_selection = LB_ERR;
    if (m_observer)
        m_observer->EndReset();
}

void FileList::AddString(const CString& text)
{
    m_pending.push_back(text);
}

int FileList::InsertString(int index, const CString& text)
{
    Commit();
    int count = static_cast<int>(m_entries.size());
    if (index == -1)
        index = count;
    if (index < 0 || index > count)
        return LB_ERR;
    if (m_observer)
        m_observer->BeginInsert(index);
    m_entries.insert(m_entries.begin() + index, text);
    if (m_observer)
        m_observer->EndInsert();
    return index;
}

int FileList::DeleteString(int index)
{
    Commit();
    int count = static_cast<int>(m_entries.size());
    if (index < 0 || index >= count)
        return LB_ERR;
    if (m_observer)
        m_observer->BeginRemove(index);
    m_entries.erase(m_entries.begin() + index);
    if (m_selection == index)
        m_selection = LB_ERR;
    else if (m_selection > index)
        --m_selection;
    if (m_observer)
        m_observer->EndRemove();
    return count - 1;
}

int FileList::GetCount() const
{
    Commit();
    return static_cast<int>(m_entries.size());
}

const CString& FileList::GetText(int index) const
{
    Commit();
    static const CString kNoEntry;
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return kNoEntry;
    return m_entries[static_cast<size_t>(index)];
}

int FileList::GetCurSel() const
{
    Commit();
    return m_selection;
}

int FileList::SetCurSel(int index)
{
    Commit();
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return LB_ERR;
    m_selection = index;
    if (m_observer)
        m_observer->SelectionChanged(index);
    return index;
}

int FileList::FindString(int start, const CString& text) const
{
    Commit();
    int count = static_cast<int>(m_entries.size());
    if (count == 0)
        return LB_ERR;
    // A start outside the list searches the whole list from the top.
    if (start < -1 || start >= count)
        start = -1;
    for (int step = 0; step < count; ++step) {
        int index = (start + 1 + step) % count;
        if (m_entries[static_cast<size_t>(index)].BeginsWithNoCase(text))
            return index;
    }
    return LB_ERR;
}

void FileList::Commit() const
{
    if (m_pending.empty())
        return;
    if (m_observer)
        m_observer->BeginReset();
    // One key per name and one stable sort (of positions, so that 100,000
    // names are not copied around): filling an empty list then only appends.
    std::vector<CString> pending;
    pending.swap(m_pending);
    std::vector<std::string> keys;
    keys.reserve(pending.size());
    for (const CString& name : pending)
        keys.push_back(SortKey(name.Bytes()));
    std::vector<std::uint32_t> order(pending.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });

    m_entries.reserve(m_entries.size() + pending.size());
    if (m_entries.empty()) {
        for (const std::uint32_t added : order)
            m_entries.push_back(std::move(pending[added]));
    } else {
        // Each after the entries equal to it, the earlier adds among them;
        // the selected entry stays selected wherever the adds move it.
        for (const std::uint32_t added : order) {
            const size_t at = UpperBound(m_entries, keys[added]);
            m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(at), std::move(pending[added]));
            if (m_selection != LB_ERR && static_cast<int>(at) <= m_selection)
                ++m_selection;
        }
    }
    if (m_observer)
        m_observer->EndReset();
}

void FileList::SetCurSelFromView(int index)
{
    // No commit: the index comes from the view, which shows the committed
    // entries; placing pending adds first would change what it points at.
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        index = LB_ERR;
    m_selection = index;
}
