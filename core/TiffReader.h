#pragma once
// One TIFF structure read through a ByteSource: its directories and their
// entries, every offset counted from its header and kept inside its range,
// so no pointer leads out of the block it belongs to.

#include "ByteOrder.h"
#include "ByteSource.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::uint16_t kTiffTypeShort = 3;

struct TiffEntry {
    std::uint16_t tag = 0;
    std::uint16_t type = 0;
    std::uint32_t count = 0;
    std::array<char, 4> value{};  // the value itself where it fits, else its offset
};

class TiffReader {
public:
    TiffReader(ByteSource& file, ByteRange range, Endian endian) : m_file(file), m_range(range), m_endian(endian) {}

    std::optional<std::string_view> At(std::uint64_t offset, std::size_t size);
    // A directory's entries; nullopt where any of them lies out of reach.
    std::optional<std::vector<TiffEntry>> Directory(std::uint64_t offset);
    // The offset of the directory after the one at offset; 0 where it is the last.
    std::optional<std::uint32_t> NextDirectory(std::uint64_t offset);
    std::uint32_t Offset(const TiffEntry& entry) const;
    // A single SHORT or LONG's value; nullopt for another type or count.
    std::optional<std::uint32_t> Number(const TiffEntry& entry) const;
    // An ASCII entry's text, up to its first NUL as EXIF readers show it;
    // false where its bytes lie out of reach. A text of another type is
    // left absent: it reads as no date.
    bool Text(const TiffEntry& entry, std::optional<std::string>& text);

private:
    ByteSource& m_file;
    const ByteRange m_range;
    const Endian m_endian;
};

// What a TIFF header at the start of a range says: the byte order ("II" or
// "MM"), the magic number (42 for TIFF, others for some raw formats) and
// where the first directory lies.
struct TiffHeader {
    Endian endian = Endian::Little;
    std::uint16_t magic = 0;
    std::uint32_t firstDirectory = 0;
};
// nullopt where the range holds no such header.
std::optional<TiffHeader> ReadTiffHeader(ByteSource& file, ByteRange range);

const TiffEntry* FindTiffEntry(const std::vector<TiffEntry>& entries, std::uint16_t tag);
// A LONG or IFD entry of count 1: an offset to another directory.
bool IsTiffPointer(const TiffEntry& entry);
