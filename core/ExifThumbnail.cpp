/*
 * Finds the thumbnail JPEG that EXIF's second directory points to, and the photo's orientation.
 * FindExifThumbnail uses the first two bytes to choose the TIFF block: a byte-order mark means the
 * file itself is read as TIFF from its start, and otherwise the block comes from a JPEG's EXIF
 * segment. InTiff follows the first directory's next-directory link to the second directory, reads
 * the thumbnail's offset and length there, and checks both before it builds a range. Orientation
 * is read from the first directory.
 */
#include "ExifThumbnail.h"

#include "JpegExif.h"
#include "TiffReader.h"

#include <cstdint>
#include <string_view>

namespace {

constexpr std::uint16_t kOrientation = 0x0112;
constexpr std::uint16_t kThumbnailOffset = 0x0201;  // JPEGInterchangeFormat
constexpr std::uint16_t kThumbnailLength = 0x0202;  // JPEGInterchangeFormatLength
// A thumbnail is a few KiB; past this it is no placeholder but a preview of
// its own, which the sharp decode reads anyway.
constexpr std::uint32_t kMostThumbnailBytes = 512 * 1024;

std::optional<ExifThumbnail> InTiff(ByteSource& file, ByteRange range)
{
    const std::optional<TiffHeader> header = ReadTiffHeader(file, range);
    if (!header)
        return std::nullopt;
    TiffReader tiff(file, range, header->endian);
    const std::uint32_t first = header->firstDirectory;
    const std::optional<std::vector<TiffEntry>> ifd0 = tiff.Directory(first);
    const std::optional<std::uint32_t> second = tiff.NextDirectory(first);
    // A next link of zero means there is no second directory, and a link back to the first would
    // only read IFD0 again.
    if (!ifd0 || !second || *second == 0 || *second == first)
        return std::nullopt;
    const std::optional<std::vector<TiffEntry>> ifd1 = tiff.Directory(*second);
    if (!ifd1)
        return std::nullopt;
    const TiffEntry* offset = FindTiffEntry(*ifd1, kThumbnailOffset);
    const TiffEntry* length = FindTiffEntry(*ifd1, kThumbnailLength);
    if (!offset || !length)
        return std::nullopt;
    const std::optional<std::uint32_t> at = tiff.Number(*offset);
    const std::optional<std::uint32_t> size = tiff.Number(*length);
    // Offsets count from the TIFF block's start, and the whole thumbnail must lie inside the
    // block.
    if (!at || !size || *size < 4 || *size > kMostThumbnailBytes || !range.Holds(*at, *size))
        return std::nullopt;
    // Where only the file's end bounds the range, the file must reach that far.
    if (!tiff.At(*at + *size - 1, 1))
        return std::nullopt;
    ExifThumbnail thumbnail;
    // With the block at file byte 12, an offset of 2000 and a size of 5000, the range is file
    // bytes 2012 to 7012.
    thumbnail.jpeg = ByteRange{range.begin + *at, range.begin + *at + *size};
    const TiffEntry* orientation = FindTiffEntry(*ifd0, kOrientation);
    const std::optional<std::uint32_t> turn = orientation ? tiff.Number(*orientation) : std::nullopt;
    // A missing tag or a value outside 1 to 8 leaves the default of 1.
    if (turn && *turn >= 1 && *turn <= 8)
        thumbnail.orientation = static_cast<int>(*turn);
    return thumbnail;
}

}  // namespace

std::optional<ExifThumbnail> FindExifThumbnail(ByteSource& file)
{
    const std::string_view head = file.Read(0, 2);
    if (head == "II" || head == "MM")
        return InTiff(file, ByteRange{});
    const std::optional<JpegExif> exif = FindJpegExif(file, ByteRange{});
    if (!exif || !exif->tiff)
        return std::nullopt;
    return InTiff(file, *exif->tiff);
}
