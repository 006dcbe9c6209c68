#pragma once
// The stable order of many texts by their sort keys (SortKey), made without
// walking from key to key in memory at every comparison: a million keys
// sorted by comparing the keys themselves spend most of their time waiting
// for the memory of each key, scattered in the order the names came in.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// 0 .. count-1 ordered by keyOf's keys, bytes compared unsigned, equal keys
// keeping their order: {"b", "a", "b"} -> {1, 0, 2}. keyOf must give the same
// key for a position every time it is asked.
std::vector<std::uint32_t> OrderByKeys(std::uint32_t count, const std::function<std::string_view(std::uint32_t)>& keyOf);
