#pragma once
// Names by their exact bytes, each with a number, found in constant time
// with no allocation per name: for matching thousands of names against
// thousands of others (a folder's listing, the entries of a list).
//
//   NameTable table;
//   table.Insert("a.jpg", 7);   // {7, true}
//   table.Insert("a.jpg", 9);   // {7, false}: held already
//   table.Find("A.JPG");        // nullopt: bytes, not letters

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class NameTable {
public:
    // Room for expected names before the table grows.
    explicit NameTable(std::size_t expected = 0);

    // The number held for name, and whether it was added with value now
    // (false: the table held the name already and keeps its number).
    std::pair<std::uint32_t, bool> Insert(std::string_view name, std::uint32_t value);
    std::optional<std::uint32_t> Find(std::string_view name) const;
    std::size_t Size() const { return m_held.size(); }

private:
    struct Held {
        std::uint64_t hash;
        std::size_t offset;  // of the name in m_names
        std::size_t length;
        std::uint32_t value;
    };
    // Free while place is 0, else 1 + the place of a name in m_held, beside
    // a part of its hash, so that a probe past other names reads the slots
    // alone.
    struct Slot {
        std::uint32_t tag;
        std::uint32_t place;
    };

    // The slot of name, or the free one where it would go.
    std::size_t SlotOf(std::string_view name, std::uint64_t hash) const;
    void Grow();

    // A power of two, at most half full.
    std::vector<Slot> m_slots;
    std::vector<Held> m_held;  // in the order added
    std::string m_names;       // every name held, one after another
};
