#include "FileList.h"

#include "TextForms.h"

#include <algorithm>
#include <numeric>

namespace {

// Below this the stores are not worth rewriting, whatever share is unused.
constexpr std::size_t kWasteWorthCompacting = 1 << 16;

}  // namespace

std::string_view FileList::TextOf(const Entry& entry) const
{
    return std::string_view(m_texts).substr(entry.text, entry.textLength);
}

std::string_view FileList::KeyOf(const Entry& entry) const
{
    return std::string_view(m_keys).substr(entry.key, entry.keyLength);
}

FileList::Entry FileList::Store(std::string_view text) const
{
    m_evidence.Add(text);
    const FolderLean lean = m_evidence.Lean();
    if (lean != m_keysLean)
        m_keysStale = true;
    const std::string key = SortKey(text, lean);
    const Entry entry{m_texts.size(), m_keys.size(), static_cast<std::uint32_t>(text.size()),
                      static_cast<std::uint32_t>(key.size())};
    m_texts.append(text);
    m_keys.append(key);
    return entry;
}

void FileList::ResetContent()
{
    // The reset stays open until the next commit, so that a list refilled at
    // once (TimeSort's appends, a scan's adds) reaches observers as one
    // reset rather than a reset and then 1,000,000 rows inserted.
    if (m_observer && !m_resetOpen)
        m_observer->BeginReset();
    m_resetOpen = true;
    // Swapped out rather than cleared, so the memory goes back at once and a
    // list of 1,000,000 names is released as three blocks.
    std::vector<Entry>().swap(m_entries);
    std::vector<Entry>().swap(m_pending);
    std::vector<Entry>().swap(m_appends);
    std::string().swap(m_texts);
    std::string().swap(m_keys);
    m_waste = 0;
    m_vacancy = LB_ERR;
    m_selection = LB_ERR;
    m_evidence.Clear();
    m_keysLean = FolderLean::None;
    m_keysStale = false;
}

void FileList::CloseReset() const
{
    if (!m_resetOpen)
        return;
    m_resetOpen = false;
    if (m_observer)
        m_observer->EndReset();
}

void FileList::AddString(const CString& text)
{
    PlaceAppends();
    m_pending.push_back(Store(text.Bytes()));
}

int FileList::InsertString(int index, const CString& text)
{
    if (m_vacancy != LB_ERR && m_pending.empty() && (index == m_vacancy || (index == -1 && m_vacancy == CommittedCount() - 1))) {
        const Entry& old = m_entries[static_cast<size_t>(m_vacancy)];
        m_waste += old.textLength + old.keyLength;
        m_entries[static_cast<size_t>(m_vacancy)] = Store(text.Bytes());
        index = m_vacancy;
        m_vacancy = LB_ERR;
        if (m_observer)
            m_observer->Replaced(index);
        CompactIfWasteful();
        return index;
    }
    SettleVacancy();
    PlacePending();
    const int count = CommittedCount() + static_cast<int>(m_appends.size());
    if (index == -1)
        index = count;
    if (index < 0 || index > count)
        return LB_ERR;
    // TimeSort rebuilds the list by appends: a view told of each would
    // handle 1,000,000 insertions.
    if (index == count) {
        m_appends.push_back(Store(text.Bytes()));
        return index;
    }
    Commit();
    if (m_observer)
        m_observer->BeginInsert(index, index);
    m_entries.insert(m_entries.begin() + index, Store(text.Bytes()));
    if (m_observer)
        m_observer->EndInsert();
    return index;
}

int FileList::DeleteString(int index)
{
    Commit();
    const int count = CommittedCount();
    if (index < 0 || index >= count)
        return LB_ERR;
    // Removed when the next operation is known: the rename command inserts
    // the new name at the same index at once, and a view told of a removal
    // and an insertion lays out every row twice instead of redrawing one.
    m_vacancy = index;
    return count - 1;
}

void FileList::SettleVacancy() const
{
    if (m_vacancy == LB_ERR)
        return;
    const int index = m_vacancy;
    m_vacancy = LB_ERR;
    if (m_observer)
        m_observer->BeginRemove(index);
    const Entry& gone = m_entries[static_cast<size_t>(index)];
    m_waste += gone.textLength + gone.keyLength;
    m_entries.erase(m_entries.begin() + index);
    if (m_selection == index)
        m_selection = LB_ERR;
    else if (m_selection > index)
        --m_selection;
    if (m_observer)
        m_observer->EndRemove();
    CompactIfWasteful();
}

int FileList::GetCount() const
{
    Commit();
    return CommittedCount();
}

CString FileList::GetText(int index) const
{
    Commit();
    if (index < 0 || index >= CommittedCount())
        return CString();
    return CString::FromBytes(TextOf(m_entries[static_cast<size_t>(index)]), Lean());
}

std::string_view FileList::CommittedText(int index) const
{
    if (index < 0 || index >= CommittedCount())
        return {};
    return TextOf(m_entries[static_cast<size_t>(index)]);
}

int FileList::GetCurSel() const
{
    Commit();
    return m_selection;
}

int FileList::SetCurSel(int index)
{
    Commit();
    if (index < 0 || index >= CommittedCount())
        return LB_ERR;
    m_selection = index;
    if (m_observer)
        m_observer->SelectionChanged(index);
    return index;
}

int FileList::FindString(int start, const CString& text) const
{
    Commit();
    const int count = CommittedCount();
    if (count == 0)
        return LB_ERR;
    // A start outside the list searches the whole list from the top.
    if (start < -1 || start >= count)
        start = -1;
    const std::string wanted = SortKey(text.Bytes(), Lean());
    const auto begins = [this, &wanted](int index) {
        return KeyOf(m_entries[static_cast<size_t>(index)]).starts_with(wanted);
    };
    // Two straight runs rather than one loop with a modulo: at 1,000,000
    // entries the search is what a held key repeats.
    for (int index = start + 1; index < count; ++index) {
        if (begins(index))
            return index;
    }
    for (int index = 0; index <= start; ++index) {
        if (begins(index))
            return index;
    }
    return LB_ERR;
}

void FileList::Commit() const
{
    RekeyIfStale();
    SettleVacancy();
    PlacePending();
    PlaceAppends();
    CloseReset();
}

void FileList::PlaceAppends() const
{
    if (m_appends.empty())
        return;
    // Inside an open reset the rows arrive with the reset's end.
    const bool report = m_observer && !m_resetOpen;
    const int first = CommittedCount();
    const int last = first + static_cast<int>(m_appends.size()) - 1;
    if (report)
        m_observer->BeginInsert(first, last);
    m_entries.insert(m_entries.end(), m_appends.begin(), m_appends.end());
    std::vector<Entry>().swap(m_appends);
    if (report)
        m_observer->EndInsert();
}

void FileList::PlacePending() const
{
    if (m_pending.empty())
        return;
    RekeyIfStale();
    const bool report = m_observer && !m_resetOpen;
    if (report)
        m_observer->BeginReset();
    std::vector<Entry> pending;
    pending.swap(m_pending);
    // One stable sort of positions by the keys made as the names came.
    std::vector<std::uint32_t> order(pending.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this, &pending](std::uint32_t a, std::uint32_t b) {
        return KeyOf(pending[a]) < KeyOf(pending[b]);
    });

    if (m_entries.empty()) {
        // The stores are written again in list order, so that a search or a
        // view walking the list reads them front to back.
        std::string texts;
        std::string keys;
        texts.reserve(m_texts.size());
        keys.reserve(m_keys.size());
        m_entries.reserve(pending.size());
        for (const std::uint32_t added : order) {
            const Entry& from = pending[added];
            m_entries.push_back({texts.size(), keys.size(), from.textLength, from.keyLength});
            texts.append(TextOf(from));
            keys.append(KeyOf(from));
        }
        m_texts.swap(texts);
        m_keys.swap(keys);
        m_waste = 0;
    } else {
        // Each after the entries equal to it, the earlier adds among them;
        // the selected entry stays selected wherever the adds move it. The
        // entries need not be in order (appends and inserts never sort): the
        // halving still ends somewhere, and inserting there moves no entry
        // relative to another.
        for (const std::uint32_t added : order) {
            const std::string_view key = KeyOf(pending[added]);
            const auto at = std::upper_bound(m_entries.begin(), m_entries.end(), key,
                                             [this](std::string_view k, const Entry& e) { return k < KeyOf(e); });
            if (m_selection != LB_ERR && at - m_entries.begin() <= m_selection)
                ++m_selection;
            m_entries.insert(at, pending[added]);
        }
    }
    if (report)
        m_observer->EndReset();
}

void FileList::CompactIfWasteful() const
{
    const std::size_t stored = m_texts.size() + m_keys.size();
    if (m_waste < kWasteWorthCompacting || m_waste * 2 < stored)
        return;
    std::string texts;
    std::string keys;
    // Pending adds and appends keep their texts as well.
    for (std::vector<Entry>* entries : {&m_entries, &m_pending, &m_appends}) {
        for (Entry& entry : *entries) {
            const std::string_view text = TextOf(entry);
            const std::string_view key = KeyOf(entry);
            entry.text = texts.size();
            entry.key = keys.size();
            texts.append(text);
            keys.append(key);
        }
    }
    m_texts.swap(texts);
    m_keys.swap(keys);
    m_waste = 0;
}

// A name that tips the folder's lean changes how the names before it read,
// and so their keys. Made again once, when the keys are next read, however
// often a scan's adds tip it.
void FileList::RekeyIfStale() const
{
    if (!m_keysStale)
        return;
    m_keysStale = false;
    m_keysLean = Lean();
    std::string keys;
    keys.reserve(m_keys.size());
    for (std::vector<Entry>* entries : {&m_entries, &m_pending, &m_appends}) {
        for (Entry& entry : *entries) {
            const std::string key = SortKey(TextOf(entry), m_keysLean);
            entry.key = keys.size();
            entry.keyLength = static_cast<std::uint32_t>(key.size());
            keys.append(key);
        }
    }
    m_keys.swap(keys);
}

void FileList::SetCurSelFromView(int index)
{
    // No commit: the index comes from the view, which shows the committed
    // entries; placing pending adds first would change what it points at.
    if (index < 0 || index >= CommittedCount())
        index = LB_ERR;
    m_selection = index;
}
