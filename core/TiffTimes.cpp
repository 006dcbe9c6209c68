/*
 * Reads the EXIF date texts from a TIFF-structured block, such as a TIFF, a TIFF-based raw, or an
 * EXIF block. ReadTiffTimes checks the header's magic against the kind. For ExifFirst it reads the
 * first directory as the EXIF directory itself. Otherwise it reads IFD0, follows its EXIF pointer,
 * and for RW2 also returns the range of the embedded JPEG. An absent tag leaves its text empty,
 * but any unreachable bytes reject the whole read.
 */
#include "TiffTimes.h"

#include "ByteOrder.h"
#include "TiffReader.h"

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

constexpr std::uint16_t kTypeUndefined = 7;

constexpr std::uint16_t kTiffMagic = 42;
constexpr std::uint16_t kOrfMagic = 0x4F52;   // "IIRO", "MMOR"
constexpr std::uint16_t kOrfsMagic = 0x5352;  // "IIRS"
constexpr std::uint16_t kRw2Magic = 0x0055;   // "IIU\0"

bool IsFileMagic(std::uint16_t magic)
{
    return magic == kTiffMagic || magic == kOrfMagic || magic == kOrfsMagic || magic == kRw2Magic;
}

std::optional<ExifTimeTexts> ExifDirectoryTexts(TiffReader& tiff, std::uint64_t offset)
{
    const std::optional<std::vector<TiffEntry>> exif = tiff.Directory(offset);
    if (!exif)
        return std::nullopt;
    ExifTimeTexts texts;
    // Pointers into texts let one loop fill all three fields.
    const std::pair<std::uint16_t, std::optional<std::string>*> wanted[] = {
        {kDateTimeOriginal, &texts.dateTime},
        {kSubSecTimeOriginal, &texts.subSec},
        {kOffsetTimeOriginal, &texts.offset},
    };
    for (const auto& [tag, text] : wanted) {
        const TiffEntry* entry = FindTiffEntry(*exif, tag);
        // A missing tag is skipped. A present tag whose text lies out of reach fails the whole
        // directory.
        if (entry && !tiff.Text(*entry, *text))
            return std::nullopt;
    }
    return texts;
}

// RW2 keeps a full JPEG in IFD0, whose EXIF carries what the raw's own lacks.
std::optional<ByteRange> JpegFromRaw(const std::vector<TiffEntry>& ifd0, const TiffReader& tiff, ByteRange range)
{
    const TiffEntry* entry = FindTiffEntry(ifd0, kJpegFromRaw);
    // The offset is relative to the range's start, so it is checked against the range before use.
    if (!entry || entry->type != kTypeUndefined || !range.Holds(tiff.Offset(*entry), entry->count))
        return std::nullopt;
    const std::uint64_t begin = range.begin + tiff.Offset(*entry);
    return ByteRange{begin, begin + entry->count};
}

}  // namespace

std::optional<TiffTimes> ReadTiffTimes(ByteSource& file, ByteRange range, TiffKind kind)
{
    const std::optional<TiffHeader> header = ReadTiffHeader(file, range);
    if (!header)
        return std::nullopt;
    const std::uint16_t magic = header->magic;
    // File accepts the raw formats' magics as well, while the other kinds accept only 42.
    if (kind == TiffKind::File ? !IsFileMagic(magic) : magic != kTiffMagic)
        return std::nullopt;
    TiffReader tiff(file, range, header->endian);
    const std::uint32_t first = header->firstDirectory;
    TiffTimes found;
    // Here the first directory is itself the EXIF directory.
    if (kind == TiffKind::ExifFirst) {
        const std::optional<ExifTimeTexts> texts = ExifDirectoryTexts(tiff, first);
        if (!texts)
            return std::nullopt;
        found.texts = *texts;
        return found;
    }
    const std::optional<std::vector<TiffEntry>> ifd0 = tiff.Directory(first);
    if (!ifd0)
        return std::nullopt;
    if (magic == kRw2Magic)
        found.jpegFromRaw = JpegFromRaw(*ifd0, tiff, range);
    const TiffEntry* pointer = FindTiffEntry(*ifd0, kExifPointer);
    // No EXIF pointer is not an error: found returns without texts, holding any JPEG range.
    if (!pointer)
        return found;
    // A pointer with the wrong type or count makes the structure malformed.
    if (!IsTiffPointer(*pointer))
        return std::nullopt;
    const std::optional<ExifTimeTexts> texts = ExifDirectoryTexts(tiff, tiff.Offset(*pointer));
    if (!texts)
        return std::nullopt;
    found.texts = *texts;
    return found;
}
