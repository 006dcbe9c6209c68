#include "TiffTimes.h"

#include "ByteOrder.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::uint16_t kExifPointer = 0x8769;
constexpr std::uint16_t kJpegFromRaw = 0x002E;
constexpr std::uint16_t kDateTimeOriginal = 0x9003;
constexpr std::uint16_t kOffsetTimeOriginal = 0x9011;
constexpr std::uint16_t kSubSecTimeOriginal = 0x9291;

constexpr std::uint16_t kTypeAscii = 2;
constexpr std::uint16_t kTypeLong = 4;
constexpr std::uint16_t kTypeUndefined = 7;
constexpr std::uint16_t kTypeIfd = 13;

constexpr std::uint16_t kTiffMagic = 42;
constexpr std::uint16_t kOrfMagic = 0x4F52;   // "IIRO", "MMOR"
constexpr std::uint16_t kOrfsMagic = 0x5352;  // "IIRS"
constexpr std::uint16_t kRw2Magic = 0x0055;   // "IIU\0"

constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kEntrySize = 12;

struct Entry {
    std::uint16_t tag = 0;
    std::uint16_t type = 0;
    std::uint32_t count = 0;
    std::array<char, 4> value{};  // the value itself where it fits, else its offset
};

bool IsFileMagic(std::uint16_t magic)
{
    return magic == kTiffMagic || magic == kOrfMagic || magic == kOrfsMagic || magic == kRw2Magic;
}

// One TIFF structure: offsets count from its header, and none may lead out
// of its range.
class Tiff {
public:
    Tiff(ByteSource& file, ByteRange range, Endian endian) : m_file(file), m_range(range), m_endian(endian) {}

    std::optional<std::string_view> At(std::uint64_t offset, std::size_t size)
    {
        if (!m_range.Holds(offset, size))
            return std::nullopt;
        return ReadExactly(m_file, m_range.begin + offset, size);
    }

    // A directory's entries; nullopt where any of them lies out of reach.
    std::optional<std::vector<Entry>> Directory(std::uint64_t offset)
    {
        const std::optional<std::string_view> countBytes = At(offset, 2);
        if (!countBytes)
            return std::nullopt;
        const std::size_t count = Read16(*countBytes, 0, m_endian);
        const std::optional<std::string_view> bytes = At(offset + 2, count * kEntrySize);
        if (!bytes)
            return std::nullopt;
        std::vector<Entry> entries(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = i * kEntrySize;
            Entry& entry = entries[i];
            entry.tag = Read16(*bytes, at, m_endian);
            entry.type = Read16(*bytes, at + 2, m_endian);
            entry.count = Read32(*bytes, at + 4, m_endian);
            for (std::size_t b = 0; b < 4; ++b)
                entry.value[b] = (*bytes)[at + 8 + b];
        }
        return entries;
    }

    std::uint32_t Offset(const Entry& entry) const
    {
        return Read32(std::string_view(entry.value.data(), entry.value.size()), 0, m_endian);
    }

    // An ASCII entry's text, up to its first NUL as EXIF readers show it;
    // false where its bytes lie out of reach. A text of another type is
    // left absent: it reads as no date.
    bool Text(const Entry& entry, std::optional<std::string>& text)
    {
        if (entry.type != kTypeAscii)
            return true;
        std::string_view bytes(entry.value.data(), entry.count <= 4 ? entry.count : 0);
        if (entry.count > 4) {
            const std::optional<std::string_view> stored = At(Offset(entry), entry.count);
            if (!stored)
                return false;
            bytes = *stored;
        }
        text = std::string(bytes.substr(0, bytes.find('\0')));
        return true;
    }

private:
    ByteSource& m_file;
    const ByteRange m_range;
    const Endian m_endian;
};

const Entry* Find(const std::vector<Entry>& entries, std::uint16_t tag)
{
    for (const Entry& entry : entries) {
        if (entry.tag == tag)
            return &entry;
    }
    return nullptr;
}

bool IsPointer(const Entry& entry)
{
    return entry.count == 1 && (entry.type == kTypeLong || entry.type == kTypeIfd);
}

std::optional<ExifTimeTexts> ExifDirectoryTexts(Tiff& tiff, std::uint64_t offset)
{
    const std::optional<std::vector<Entry>> exif = tiff.Directory(offset);
    if (!exif)
        return std::nullopt;
    ExifTimeTexts texts;
    const std::pair<std::uint16_t, std::optional<std::string>*> wanted[] = {
        {kDateTimeOriginal, &texts.dateTime},
        {kSubSecTimeOriginal, &texts.subSec},
        {kOffsetTimeOriginal, &texts.offset},
    };
    for (const auto& [tag, text] : wanted) {
        const Entry* entry = Find(*exif, tag);
        if (entry && !tiff.Text(*entry, *text))
            return std::nullopt;
    }
    return texts;
}

// RW2 keeps a full JPEG in IFD0, whose EXIF carries what the raw's own lacks.
std::optional<ByteRange> JpegFromRaw(const std::vector<Entry>& ifd0, const Tiff& tiff, ByteRange range)
{
    const Entry* entry = Find(ifd0, kJpegFromRaw);
    if (!entry || entry->type != kTypeUndefined || !range.Holds(tiff.Offset(*entry), entry->count))
        return std::nullopt;
    const std::uint64_t begin = range.begin + tiff.Offset(*entry);
    return ByteRange{begin, begin + entry->count};
}

}  // namespace

std::optional<TiffTimes> ReadTiffTimes(ByteSource& file, ByteRange range, TiffKind kind)
{
    if (!range.Holds(0, kHeaderSize))
        return std::nullopt;
    const std::optional<std::string_view> header = ReadExactly(file, range.begin, kHeaderSize);
    if (!header)
        return std::nullopt;
    const std::string_view order = header->substr(0, 2);
    if (order != "II" && order != "MM")
        return std::nullopt;
    const Endian endian = order == "II" ? Endian::Little : Endian::Big;
    const std::uint16_t magic = Read16(*header, 2, endian);
    if (kind == TiffKind::File ? !IsFileMagic(magic) : magic != kTiffMagic)
        return std::nullopt;
    Tiff tiff(file, range, endian);
    const std::uint32_t first = Read32(*header, 4, endian);
    TiffTimes found;
    if (kind == TiffKind::ExifFirst) {
        const std::optional<ExifTimeTexts> texts = ExifDirectoryTexts(tiff, first);
        if (!texts)
            return std::nullopt;
        found.texts = *texts;
        return found;
    }
    const std::optional<std::vector<Entry>> ifd0 = tiff.Directory(first);
    if (!ifd0)
        return std::nullopt;
    if (magic == kRw2Magic)
        found.jpegFromRaw = JpegFromRaw(*ifd0, tiff, range);
    const Entry* pointer = Find(*ifd0, kExifPointer);
    if (!pointer)
        return found;
    if (!IsPointer(*pointer))
        return std::nullopt;
    const std::optional<ExifTimeTexts> texts = ExifDirectoryTexts(tiff, tiff.Offset(*pointer));
    if (!texts)
        return std::nullopt;
    found.texts = *texts;
    return found;
}
