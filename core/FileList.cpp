#include "FileList.h"

#include "KeyOrder.h"
#include "ReleaseAside.h"
#include "TextForms.h"

#include <algorithm>
#include <numeric>

namespace {

// Below this the stores are not worth rewriting, whatever share is unused.
constexpr std::size_t kWasteWorthCompacting = 1 << 16;

// Up to this many entries placed at once move into the key order one by one,
// each a pass over the order; more are sorted in with the rest.
constexpr std::size_t kFewEntries = 32;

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
    // Taken out rather than cleared, so the memory goes back, and a list of
    // 1,000,000 names is a few blocks that go back off this thread.
    ReleaseAside(m_entries, m_pending, m_appends, m_texts, m_keys, m_byKey);
    m_waste = 0;
    m_vacancy = LB_ERR;
    m_selection = LB_ERR;
    m_evidence.Clear();
    m_keysLean = FolderLean::None;
    m_keysStale = false;
    m_inKeyOrder = true;
}

FileList::~FileList()
{
    ReleaseAside(m_entries, m_pending, m_appends, m_texts, m_keys, m_byKey);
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
        const std::size_t slot = KeySlot(KeyOf(old), static_cast<std::uint32_t>(m_vacancy));
        m_waste += old.textLength + old.keyLength;
        m_entries[static_cast<size_t>(m_vacancy)] = Store(text.Bytes());
        index = m_vacancy;
        m_vacancy = LB_ERR;
        if (!RekeyIfStale())
            IndexReplaced(slot);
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
    if (!RekeyIfStale())
        IndexInserted(index);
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
    IndexErasing(index);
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
    // The keys that begin with wanted stand together in key order, from the
    // first key not below it.
    const auto below = [this](std::uint32_t position, std::string_view key) {
        return KeyOf(m_entries[position]) < key;
    };
    const auto first = std::lower_bound(m_byKey.begin(), m_byKey.end(), std::string_view(wanted), below);
    const auto last = std::partition_point(first, m_byKey.end(), [this, &wanted](std::uint32_t position) {
        return KeyOf(m_entries[position]).starts_with(wanted);
    });
    if (first == last)
        return LB_ERR;
    return FirstMatchAfter(static_cast<std::size_t>(first - m_byKey.begin()),
                           static_cast<std::size_t>(last - m_byKey.begin()), start);
}

// Of the entries at slots first .. last-1 of the key order, the first after
// start, else the first of all.
int FileList::FirstMatchAfter(std::size_t first, std::size_t last, int start) const
{
    const auto after = static_cast<std::size_t>(start + 1);
    if (m_inKeyOrder)
        return static_cast<int>(after >= first && after < last ? after : first);
    // Equal keys are in position order, but a stretch of several keys is
    // not: its positions are read, never its keys.
    std::uint32_t firstOfAll = m_byKey[first];
    std::uint32_t firstAfter = static_cast<std::uint32_t>(-1);
    for (std::size_t slot = first; slot < last; ++slot) {
        const std::uint32_t position = m_byKey[slot];
        firstOfAll = std::min(firstOfAll, position);
        if (position >= after)
            firstAfter = std::min(firstAfter, position);
    }
    return static_cast<int>(firstAfter != static_cast<std::uint32_t>(-1) ? firstAfter : firstOfAll);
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
    const std::size_t appended = m_appends.size();
    m_entries.insert(m_entries.end(), m_appends.begin(), m_appends.end());
    std::vector<Entry>().swap(m_appends);
    if (appended <= kFewEntries) {
        for (int index = first; index <= last; ++index)
            IndexInserted(index);
    } else {
        IndexAll();
    }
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
    // One stable sort of the adds by the keys made as the names came.
    const std::vector<std::uint32_t> order =
        OrderByKeys(static_cast<std::uint32_t>(pending.size()),
                    [this, &pending](std::uint32_t added) { return KeyOf(pending[added]); });

    if (m_entries.empty()) {
        // The entries come in key order, and the key order is the list's.
        m_entries.reserve(order.size());
        for (const std::uint32_t added : order)
            m_entries.push_back(pending[added]);
        m_byKey.resize(m_entries.size());
        std::iota(m_byKey.begin(), m_byKey.end(), 0);
        m_inKeyOrder = true;
    } else {
        // Each after the entries equal to it, the earlier adds among them;
        // the selected entry stays selected wherever the adds move it. The
        // entries need not be in order (appends and inserts never sort): the
        // halving still ends somewhere, and inserting there moves no entry
        // relative to another.
        const bool few = order.size() <= kFewEntries;
        for (const std::uint32_t added : order) {
            const std::string_view key = KeyOf(pending[added]);
            const auto at = std::upper_bound(m_entries.begin(), m_entries.end(), key,
                                             [this](std::string_view k, const Entry& e) { return k < KeyOf(e); });
            const int index = static_cast<int>(at - m_entries.begin());
            if (m_selection != LB_ERR && index <= m_selection)
                ++m_selection;
            m_entries.insert(at, pending[added]);
            if (few)
                IndexInserted(index);
        }
        if (!few)
            IndexAll();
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
bool FileList::RekeyIfStale() const
{
    if (!m_keysStale)
        return false;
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
    IndexAll();
    return true;
}

void FileList::SetCurSelFromView(int index)
{
    // No commit: the index comes from the view, which shows the committed
    // entries; placing pending adds first would change what it points at.
    if (index < 0 || index >= CommittedCount())
        index = LB_ERR;
    m_selection = index;
}

std::size_t FileList::KeySlot(std::string_view key, std::uint32_t position) const
{
    const auto before = [this](std::uint32_t at, std::pair<std::string_view, std::uint32_t> wanted) {
        const std::string_view atKey = KeyOf(m_entries[at]);
        return atKey < wanted.first || (atKey == wanted.first && at < wanted.second);
    };
    return static_cast<std::size_t>(
        std::lower_bound(m_byKey.begin(), m_byKey.end(), std::pair(key, position), before) - m_byKey.begin());
}

void FileList::ShiftPositions(std::uint32_t from, int by) const
{
    for (std::uint32_t& position : m_byKey) {
        if (position >= from)
            position = static_cast<std::uint32_t>(static_cast<int>(position) + by);
    }
}

// The entry at index was inserted into m_entries, moving those after it.
// While keys made with another lean wait to be made again, the order is left
// as it is: it is made anew with them.
void FileList::IndexInserted(int index) const
{
    if (m_keysStale)
        return;
    const auto position = static_cast<std::uint32_t>(index);
    if (position < m_byKey.size())
        ShiftPositions(position, 1);
    const std::size_t slot = KeySlot(KeyOf(m_entries[position]), position);
    m_byKey.insert(m_byKey.begin() + static_cast<std::ptrdiff_t>(slot), position);
    m_inKeyOrder = m_inKeyOrder && slot == position;
}

// The entry at index is about to leave m_entries.
void FileList::IndexErasing(int index) const
{
    if (m_keysStale)
        return;
    const auto position = static_cast<std::uint32_t>(index);
    const std::size_t slot = KeySlot(KeyOf(m_entries[position]), position);
    m_byKey.erase(m_byKey.begin() + static_cast<std::ptrdiff_t>(slot));
    ShiftPositions(position + 1, -1);
}

// The entry at key slot `slot` got a new key: it moves to the slot its new
// key takes, and only the slots between move with it. Everything else in the
// order is sorted on either side of it.
void FileList::IndexReplaced(std::size_t slot) const
{
    const std::uint32_t position = m_byKey[slot];
    const std::string_view key = KeyOf(m_entries[position]);
    const auto before = [this](std::uint32_t a, std::string_view aKey, std::uint32_t b) {
        const std::string_view bKey = KeyOf(m_entries[b]);
        return aKey < bKey || (aKey == bKey && a < b);
    };
    const auto at = m_byKey.begin() + static_cast<std::ptrdiff_t>(slot);
    if (slot > 0 && before(position, key, m_byKey[slot - 1])) {
        const auto to = m_byKey.begin() + static_cast<std::ptrdiff_t>(KeySlot(key, position));
        std::rotate(to, at, at + 1);
        m_inKeyOrder = false;
        return;
    }
    if (slot + 1 < m_byKey.size() && !before(position, key, m_byKey[slot + 1])) {
        const auto to = std::lower_bound(at + 1, m_byKey.end(), position,
                                         [&](std::uint32_t b, std::uint32_t a) { return !before(a, key, b); });
        std::rotate(at, at + 1, to);
        m_inKeyOrder = false;
    }
}

void FileList::IndexAll() const
{
    const auto count = static_cast<std::uint32_t>(m_entries.size());
    m_byKey = OrderByKeys(count, [this](std::uint32_t position) { return KeyOf(m_entries[position]); });
    m_inKeyOrder = true;
    for (std::uint32_t slot = 0; slot < count && m_inKeyOrder; ++slot)
        m_inKeyOrder = m_byKey[slot] == slot;
}
