#include "KeyOrder.h"

#include <algorithm>
#include <cstring>

namespace {

// Sixteen bytes of a key at a time, held beside the position: a comparison
// reads only this record, and goes back to the key itself only for the few
// keys that agree in all sixteen.
constexpr std::size_t kWindow = 16;

struct Item {
    std::uint64_t head;  // bytes depth .. depth+7, big-endian, zero after the key's end
    std::uint64_t next;  // bytes depth+8 .. depth+15
    // Bytes of the key from depth on, kWindow + 1 for more than the window
    // holds: a key that ends inside the window sorts before one that goes on
    // with zero bytes, and two that go on are not told apart here.
    std::uint32_t rest;
    std::uint32_t position;
};

std::uint64_t BigEndianAt(std::string_view key, std::size_t at)
{
    unsigned char bytes[8] = {};
    if (at < key.size())
        std::memcpy(bytes, key.data() + at, std::min<std::size_t>(8, key.size() - at));
    std::uint64_t value = 0;
    for (const unsigned char byte : bytes)
        value = (value << 8) | byte;
    return value;
}

void Load(Item& item, std::string_view key, std::size_t depth)
{
    item.head = BigEndianAt(key, depth);
    item.next = BigEndianAt(key, depth + 8);
    const std::size_t rest = key.size() > depth ? key.size() - depth : 0;
    item.rest = static_cast<std::uint32_t>(std::min(rest, kWindow + 1));
}

bool Before(const Item& a, const Item& b)
{
    if (a.head != b.head)
        return a.head < b.head;
    if (a.next != b.next)
        return a.next < b.next;
    if (a.rest != b.rest)
        return a.rest < b.rest;
    return a.position < b.position;
}

bool SameWindow(const Item& a, const Item& b)
{
    return a.head == b.head && a.next == b.next && a.rest == b.rest;
}

struct Run {
    std::size_t first;
    std::size_t last;  // one past
    std::size_t depth;
};

}  // namespace

std::vector<std::uint32_t> OrderByKeys(std::uint32_t count, const std::function<std::string_view(std::uint32_t)>& keyOf)
{
    std::vector<Item> items(count);
    // In position order, which is the order the keys lie in memory when
    // they were stored as the names came.
    for (std::uint32_t position = 0; position < count; ++position) {
        items[position].position = position;
        Load(items[position], keyOf(position), 0);
    }
    std::vector<Run> runs{{0, items.size(), 0}};
    while (!runs.empty()) {
        const Run run = runs.back();
        runs.pop_back();
        const auto begin = items.begin() + static_cast<std::ptrdiff_t>(run.first);
        const auto end = items.begin() + static_cast<std::ptrdiff_t>(run.last);
        if (run.depth > 0) {
            for (auto it = begin; it != end; ++it)
                Load(*it, keyOf(it->position), run.depth);
        }
        std::sort(begin, end, Before);
        // Keys that agree in the whole window and go on are told apart by
        // their next window; the position order they have now stands for
        // keys that are equal throughout.
        for (auto first = begin; first != end;) {
            auto last = first + 1;
            while (last != end && SameWindow(*first, *last))
                ++last;
            if (last - first > 1 && first->rest > kWindow)
                runs.push_back({static_cast<std::size_t>(first - items.begin()),
                                static_cast<std::size_t>(last - items.begin()), run.depth + kWindow});
            first = last;
        }
    }
    std::vector<std::uint32_t> order(count);
    for (std::uint32_t i = 0; i < count; ++i)
        order[i] = items[i].position;
    return order;
}
