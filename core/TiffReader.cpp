/*
 * Reads a TIFF structure inside one ByteRange. Every offset is relative to the range's start and
 * is checked by At before any byte is read. Directory decodes the 12-byte entries. Number and Text
 * then interpret an entry's four-byte value, either inline or through Offset, in the byte order
 * given to the constructor. ReadTiffHeader supplies that byte order and the first directory's
 * offset.
 */
#include "TiffReader.h"

namespace {

constexpr std::uint16_t kTypeAscii = 2;
constexpr std::uint16_t kTypeLong = 4;
constexpr std::uint16_t kTypeIfd = 13;
constexpr std::size_t kEntrySize = 12;

}  // namespace

std::optional<std::string_view> TiffReader::At(std::uint64_t offset, std::size_t size)
{
    // Offsets count from the range's start. Holds rejects a block running past the range's end.
    if (!m_range.Holds(offset, size))
        return std::nullopt;
    return ReadExactly(m_file, m_range.begin + offset, size);
}

std::optional<std::vector<TiffEntry>> TiffReader::Directory(std::uint64_t offset)
{
    const std::optional<std::string_view> countBytes = At(offset, 2);
    if (!countBytes)
        return std::nullopt;
    const std::size_t count = Read16(*countBytes, 0, m_endian);
    // All entries are read at once. A count of 65535 asks for 786,420 bytes, and any shortfall
    // fails the whole directory.
    const std::optional<std::string_view> bytes = At(offset + 2, count * kEntrySize);
    if (!bytes)
        return std::nullopt;
    std::vector<TiffEntry> entries(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = i * kEntrySize;
        TiffEntry& entry = entries[i];
        entry.tag = Read16(*bytes, at, m_endian);
        entry.type = Read16(*bytes, at + 2, m_endian);
        entry.count = Read32(*bytes, at + 4, m_endian);
        // Copied raw: Number, Offset or Text decides later how the bytes read, according to the
        // type.
        for (std::size_t b = 0; b < 4; ++b)
            entry.value[b] = (*bytes)[at + 8 + b];
    }
    return entries;
}

std::optional<std::uint32_t> TiffReader::NextDirectory(std::uint64_t offset)
{
    const std::optional<std::string_view> countBytes = At(offset, 2);
    if (!countBytes)
        return std::nullopt;
    const std::size_t count = Read16(*countBytes, 0, m_endian);
    // The next-directory offset follows the last entry: offset + 2 + count·12.
    const std::optional<std::string_view> next = At(offset + 2 + count * kEntrySize, 4);
    if (!next)
        return std::nullopt;
    return Read32(*next, 0, m_endian);
}

std::uint32_t TiffReader::Offset(const TiffEntry& entry) const
{
    return Read32(std::string_view(entry.value.data(), entry.value.size()), 0, m_endian);
}

std::optional<std::uint32_t> TiffReader::Number(const TiffEntry& entry) const
{
    if (entry.count != 1)
        return std::nullopt;
    const std::string_view value(entry.value.data(), entry.value.size());
    // A SHORT sits in the first two bytes of the value field.
    if (entry.type == kTiffTypeShort)
        return Read16(value, 0, m_endian);
    if (entry.type == kTypeLong)
        return Read32(value, 0, m_endian);
    return std::nullopt;
}

bool TiffReader::Text(const TiffEntry& entry, std::optional<std::string>& text)
{
    // Another type is not an error: true, with text left as it was.
    if (entry.type != kTypeAscii)
        return true;
    // Up to four bytes are stored in the entry itself. Longer texts are read through the offset.
    std::string_view bytes(entry.value.data(), entry.count <= 4 ? entry.count : 0);
    if (entry.count > 4) {
        const std::optional<std::string_view> stored = At(Offset(entry), entry.count);
        if (!stored)
            return false;
        bytes = *stored;
    }
    // Without a NUL, find gives npos and substr keeps all the bytes.
    text = std::string(bytes.substr(0, bytes.find('\0')));
    return true;
}

std::optional<TiffHeader> ReadTiffHeader(ByteSource& file, ByteRange range)
{
    constexpr std::size_t kHeaderSize = 8;
    // Byte order (2), magic (2), first directory offset (4).
    if (!range.Holds(0, kHeaderSize))
        return std::nullopt;
    const std::optional<std::string_view> header = ReadExactly(file, range.begin, kHeaderSize);
    if (!header)
        return std::nullopt;
    const std::string_view order = header->substr(0, 2);
    if (order != "II" && order != "MM")
        return std::nullopt;
    TiffHeader read;
    read.endian = order == "II" ? Endian::Little : Endian::Big;
    read.magic = Read16(*header, 2, read.endian);
    read.firstDirectory = Read32(*header, 4, read.endian);
    return read;
}

const TiffEntry* FindTiffEntry(const std::vector<TiffEntry>& entries, std::uint16_t tag)
{
    for (const TiffEntry& entry : entries) {
        // The first entry with the tag wins when a tag repeats.
        if (entry.tag == tag)
            return &entry;
    }
    return nullptr;
}

bool IsTiffPointer(const TiffEntry& entry)
{
    return entry.count == 1 && (entry.type == kTypeLong || entry.type == kTypeIfd);
}
