#pragma once
// Which legacy encoding a folder's names show they were written in: the old
// system that wrote one name wrote its neighbours too, so the folder decides
// the names whose bytes read well in more than one encoding (NameReading).

#include <cstdint>

enum class FolderLean : std::uint8_t { None, Cp932, EucJp, Cp1252 };
