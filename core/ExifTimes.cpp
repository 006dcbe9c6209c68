#include "ExifTimes.h"

#include "ByteOrder.h"
#include "IsoMediaExif.h"
#include "TiffTimes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kApp1 = 0xE1;
constexpr std::string_view kExifId("Exif\0\0", 6);
constexpr std::string_view kRafMagic = "FUJIFILMCCD-RAW ";
// Segments before the picture data are a handful; a walk of more is a
// broken file or no JPEG at all.
constexpr int kMostSegments = 512;

// A marker that stands alone, without a length: TEM and the restart markers.
bool IsStandalone(unsigned char marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

std::optional<ExifTimeTexts> TimesInApp1(ByteSource& file, ByteRange segment)
{
    // A fuller reader refuses a segment cut short, so this one does too.
    if (!ReadExactly(file, segment.end - 1, 1))
        return std::nullopt;
    const std::optional<TiffTimes> tiff = ReadTiffTimes(file, segment, TiffKind::Embedded);
    if (!tiff)
        return std::nullopt;
    return tiff->texts;
}

// RAF: big-endian header fields at 84 give the embedded JPEG, whose EXIF is the file's.
std::optional<ExifTimeTexts> RafTimes(ByteSource& file)
{
    const std::optional<std::string_view> fields = ReadExactly(file, 84, 8);
    if (!fields)
        return std::nullopt;
    const std::uint64_t offset = Read32(*fields, 0, Endian::Big);
    const std::uint64_t length = Read32(*fields, 4, Endian::Big);
    if (length < 12 || !ReadExactly(file, offset + length - 1, 1))
        return std::nullopt;
    return FindJpegExifTimes(file, ByteRange{offset, offset + length});
}

// The raw's own Exif directory first; an RW2's embedded JPEG gives the texts
// the raw lacks.
std::optional<ExifTimeTexts> TiffFileTimes(ByteSource& file)
{
    const std::optional<TiffTimes> tiff = ReadTiffTimes(file, ByteRange{}, TiffKind::File);
    if (!tiff)
        return std::nullopt;
    ExifTimeTexts texts = tiff->texts;
    if (!tiff->jpegFromRaw)
        return texts;
    const std::optional<ExifTimeTexts> embedded = FindJpegExifTimes(file, *tiff->jpegFromRaw);
    if (!embedded)
        return texts.dateTime ? std::optional(texts) : std::nullopt;
    for (auto field : {&ExifTimeTexts::dateTime, &ExifTimeTexts::subSec, &ExifTimeTexts::offset}) {
        if (!(texts.*field))
            texts.*field = (*embedded).*field;
    }
    return texts;
}

std::optional<ExifTimeTexts> IsoMediaTimes(ByteSource& file)
{
    const std::optional<IsoMediaExif> exif = FindIsoMediaExif(file);
    if (!exif)
        return std::nullopt;
    if (!exif->tiff)
        return ExifTimeTexts{};
    const std::optional<TiffTimes> tiff = ReadTiffTimes(file, *exif->tiff, exif->kind);
    if (!tiff)
        return std::nullopt;
    return tiff->texts;
}

}  // namespace

std::optional<ExifTimeTexts> FindJpegExifTimes(ByteSource& file, ByteRange range)
{
    const auto at = [&](std::uint64_t offset, std::size_t size) -> std::optional<std::string_view> {
        if (!range.Holds(offset, size))
            return std::nullopt;
        return ReadExactly(file, range.begin + offset, size);
    };
    const std::optional<std::string_view> start = at(0, 2);
    if (!start || *start != "\xFF\xD8")
        return std::nullopt;
    std::uint64_t pos = 2;
    for (int i = 0; i < kMostSegments; ++i) {
        const std::optional<std::string_view> markerBytes = at(pos, 2);
        if (!markerBytes || static_cast<unsigned char>((*markerBytes)[0]) != 0xFF)
            return std::nullopt;
        const auto marker = static_cast<unsigned char>((*markerBytes)[1]);
        if (marker == 0xFF) {  // a fill byte before the marker
            ++pos;
            continue;
        }
        if (marker == kStartOfScan || marker == kEndOfImage)
            return ExifTimeTexts{};
        if (IsStandalone(marker)) {
            pos += 2;
            continue;
        }
        const std::optional<std::string_view> lengthBytes = at(pos + 2, 2);
        if (!lengthBytes)
            return std::nullopt;
        const std::uint64_t length = Read16(*lengthBytes, 0, Endian::Big);
        if (length < 2 || !range.Holds(pos + 2, length))
            return std::nullopt;
        if (marker == kApp1 && length >= 2 + kExifId.size()) {
            const std::optional<std::string_view> id = at(pos + 4, kExifId.size());
            if (!id)
                return std::nullopt;
            if (*id == kExifId)
                return TimesInApp1(file, ByteRange{range.begin + pos + 10, range.begin + pos + 2 + length});
        }
        pos += 2 + length;
    }
    return std::nullopt;
}

std::optional<ExifTimeTexts> FindExifTimes(ByteSource& file)
{
    const std::string head(file.Read(0, kRafMagic.size()));
    if (head.starts_with("\xFF\xD8"))
        return FindJpegExifTimes(file, ByteRange{});
    if (head == kRafMagic)
        return RafTimes(file);
    if (head.starts_with("II") || head.starts_with("MM"))
        return TiffFileTimes(file);
    if (head.size() >= 8 && head.substr(4, 4) == "ftyp")
        return IsoMediaTimes(file);
    return std::nullopt;
}
