/*
 * Reads the three shooting-time texts by choosing a reader from the file's first 16 bytes, the
 * length of the RAF magic. Every path ends in ReadTiffTimes over the EXIF TIFF block that the
 * reader located. Two results are kept apart throughout: nullopt means the structure could not be
 * followed, and an empty ExifTimeTexts means the file holds no EXIF. RAF files, and RW2 files for
 * the texts the raw lacks, are read through an embedded JPEG in a byte range of the file, using
 * FindJpegExifTimes.
 */
#include "ExifTimes.h"

#include "ByteOrder.h"
#include "ChunkExif.h"
#include "IsoMediaExif.h"
#include "JpegExif.h"
#include "TiffTimes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kRafMagic = "FUJIFILMCCD-RAW ";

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
    // Both fields are widened to 64 bits, so offset plus length cannot overflow.
    const std::uint64_t offset = Read32(*fields, 0, Endian::Big);
    const std::uint64_t length = Read32(*fields, 4, Endian::Big);
    // For an offset of 0x100 and a length of 0x2000, the check reads byte 0x20FF, the JPEG's last
    // byte.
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
    // Each field the raw lacks is filled from the JPEG, and the raw's own values win. A raw with a
    // date but no offset, beside a JPEG with "+09:00", gives both.
    for (auto field : {&ExifTimeTexts::dateTime, &ExifTimeTexts::subSec, &ExifTimeTexts::offset}) {
        if (!(texts.*field))
            texts.*field = (*embedded).*field;
    }
    return texts;
}

// No times where the file holds no EXIF block.
std::optional<ExifTimeTexts> TimesOfBlock(ByteSource& file, const std::optional<ByteRange>& block, TiffKind kind)
{
    // A format that can carry EXIF but has none gives three absent texts, not a failure.
    if (!block)
        return ExifTimeTexts{};
    const std::optional<TiffTimes> tiff = ReadTiffTimes(file, *block, kind);
    if (!tiff)
        return std::nullopt;
    return tiff->texts;
}

std::optional<ExifTimeTexts> ChunkTimes(ByteSource& file, const std::optional<ChunkExif>& exif)
{
    if (!exif)
        return std::nullopt;
    return TimesOfBlock(file, exif->tiff, TiffKind::Embedded);
}

std::optional<ExifTimeTexts> IsoMediaTimes(ByteSource& file)
{
    const std::optional<IsoMediaExif> exif = FindIsoMediaExif(file);
    if (!exif)
        return std::nullopt;
    return TimesOfBlock(file, exif->tiff, exif->kind);
}

}  // namespace

std::optional<ExifTimeTexts> FindJpegExifTimes(ByteSource& file, ByteRange range)
{
    const std::optional<JpegExif> exif = FindJpegExif(file, range);
    if (!exif)
        return std::nullopt;
    if (!exif->tiff)
        return ExifTimeTexts{};
    return TimesInApp1(file, *exif->tiff);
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
    if (StartsAsIsoMedia(head))
        return IsoMediaTimes(file);
    if (head.starts_with("\x89PNG"))
        return ChunkTimes(file, FindPngExif(file));
    if (head.starts_with("RIFF"))
        return ChunkTimes(file, FindWebpExif(file));
    // GIF and BMP have no place for EXIF.
    if (head.starts_with("GIF8") || head.starts_with("BM"))
        return ExifTimeTexts{};
    // An unknown kind is nullopt, unlike GIF and BMP, which give empty texts.
    return std::nullopt;
}
