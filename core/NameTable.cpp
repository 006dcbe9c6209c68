/*
 * Maps names, by their exact bytes, to numbers in an open-addressed table that probes slot after
 * slot. Each slot holds a tag from the top half of the hash and a 1-based place in m_held. m_held
 * keeps each name's full hash, offset, length and value. All the name bytes sit end to end in
 * m_names, so adding a name allocates nothing of its own. Insert looks the name up before adding
 * it, and grows the table first if adding would pass half full.
 */
#include "NameTable.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace {

std::uint64_t HashOf(std::string_view name)
{
    return std::hash<std::string_view>{}(name);
}

// The hash's top half: the bottom one chooses the slot.
std::uint32_t TagOf(std::uint64_t hash)
{
    return static_cast<std::uint32_t>(hash >> 32);
}

std::size_t SlotsFor(std::size_t names)
{
    // The table has at least 16 slots, and twice the expected count rounded up to a power of two,
    // so the mask works. For example, 100 names give 200, which rounds up to 256 slots, and 0
    // names give 16.
    return std::bit_ceil(std::max<std::size_t>(16, names * 2));
}

}  // namespace

NameTable::NameTable(std::size_t expected) : m_slots(SlotsFor(expected), Slot{0, 0})
{
    m_held.reserve(expected);
}

std::size_t NameTable::SlotOf(std::string_view name, std::uint64_t hash) const
{
    const std::size_t mask = m_slots.size() - 1;
    const std::uint32_t tag = TagOf(hash);
    // The probe wraps with the mask. It always ends, because the table is never more than half
    // full, so a free slot always exists.
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot slot = m_slots[at];
        if (slot.place == 0)
            return at;
        // A tag that differs rules the name out without reading m_held or m_names.
        if (slot.tag != tag)
            continue;
        const Held& held = m_held[slot.place - 1];
        if (held.hash == hash && std::string_view(m_names).substr(held.offset, held.length) == name)
            return at;
    }
}

std::pair<std::uint32_t, bool> NameTable::Insert(std::string_view name, std::uint32_t value)
{
    const std::uint64_t hash = HashOf(name);
    std::size_t at = SlotOf(name, hash);
    if (m_slots[at].place != 0)
        return {m_held[m_slots[at].place - 1].value, false};
    // This keeps the table at most half full. With 16 slots, the 8th name gives (7+1)*2 = 16 and
    // fits. The 9th gives 18, so the table grows to 32 slots, and the free slot must be found
    // again.
    if ((m_held.size() + 1) * 2 > m_slots.size()) {
        Grow();
        at = SlotOf(name, hash);
    }
    m_held.push_back({hash, m_names.size(), name.size(), value});
    m_names += name;
    // The size after push_back is the name's 1-based place, and 0 stays free.
    m_slots[at] = {TagOf(hash), static_cast<std::uint32_t>(m_held.size())};
    return {value, true};
}

std::optional<std::uint32_t> NameTable::Find(std::string_view name) const
{
    const Slot slot = m_slots[SlotOf(name, HashOf(name))];
    if (slot.place == 0)
        return std::nullopt;
    return m_held[slot.place - 1].value;
}

void NameTable::Grow()
{
    m_slots.assign(m_slots.size() * 2, Slot{0, 0});
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = 0; i < m_held.size(); ++i) {
        // The stored hashes are reused and the names are never compared, because every held name
        // is already distinct.
        std::size_t at = m_held[i].hash & mask;
        while (m_slots[at].place != 0)
            at = (at + 1) & mask;
        m_slots[at] = {TagOf(m_held[i].hash), static_cast<std::uint32_t>(i + 1)};
    }
}
