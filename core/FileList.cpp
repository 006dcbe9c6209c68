#include "FileList.h"

#include "TextForms.h"

#include <algorithm>
#include <string>

namespace {

struct Keyed {
    std::string key;
    CString text;
};

// The position after the last key not greater than key. The keys need not be
// in order (appends and inserts never sort): the halving still ends
// somewhere, and inserting there moves no entry relative to another.
size_t UpperBound(const std::vector<std::string>& keys, const std::string& key)
{
    size_t low = 0;
    size_t high = keys.size();
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (key < keys[middle])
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
    m_keys.clear();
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
    m_keys.insert(m_keys.begin() + index, SortKey(text.Bytes()));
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
    m_keys.erase(m_keys.begin() + index);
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
    // One key per name and one stable sort: filling 100,000 names into an
    // empty list then only appends.
    std::vector<Keyed> added;
    added.reserve(m_pending.size());
    for (CString& name : m_pending)
        added.push_back({SortKey(name.Bytes()), std::move(name)});
    m_pending.clear();
    std::stable_sort(added.begin(), added.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });

    // Each after the entries equal to it, the earlier adds among them; the
    // selected entry stays selected wherever the adds move it.
    for (Keyed& name : added) {
        const size_t at = UpperBound(m_keys, name.key);
        m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(at), std::move(name.text));
        m_keys.insert(m_keys.begin() + static_cast<std::ptrdiff_t>(at), std::move(name.key));
        if (m_selection != LB_ERR && static_cast<int>(at) <= m_selection)
            ++m_selection;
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
