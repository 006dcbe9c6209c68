/*
 * Finds the EXIF in a JPEG that lies within a range of a file by walking its marker segments from
 * SOI. The first APP1 segment that opens with "Exif\0\0" gives the TIFF range after that
 * identifier. Reaching SOS or EOI first gives a JpegExif with no range. Any read outside the
 * range, a missing 0xFF, a bad length or more than kMostSegments steps gives nullopt.
 */
#include "JpegExif.h"

#include "ByteOrder.h"

#include <cstdint>
#include <string_view>

namespace {

constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kApp1 = 0xE1;
constexpr std::string_view kExifId("Exif\0\0", 6);
// Segments before the picture data are a handful; a walk of more is a
// broken file or no JPEG at all.
constexpr int kMostSegments = 512;

// A marker that stands alone, without a length: TEM and the restart markers.
bool IsStandalone(unsigned char marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

}  // namespace

std::optional<JpegExif> FindJpegExif(ByteSource& file, ByteRange range)
{
    // Offsets are relative to range.begin. Refusing any read not wholly inside the range keeps the
    // walk inside the JPEG even when it is embedded in a larger file.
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
            // Skipping one byte leaves pos on the next 0xFF, so the pair read next is again 0xFF
            // and a marker or another fill byte.
            ++pos;
            continue;
        }
        if (marker == kStartOfScan || marker == kEndOfImage)
            return JpegExif{};
        if (IsStandalone(marker)) {
            pos += 2;
            continue;
        }
        const std::optional<std::string_view> lengthBytes = at(pos + 2, 2);
        if (!lengthBytes)
            return std::nullopt;
        const std::uint64_t length = Read16(*lengthBytes, 0, Endian::Big);
        // The length counts its own two bytes but not the marker's, so it is at least 2, and the
        // segment spans pos+2 to pos+2+length.
        if (length < 2 || !range.Holds(pos + 2, length))
            return std::nullopt;
        if (marker == kApp1 && length >= 2 + kExifId.size()) {
            const std::optional<std::string_view> id = at(pos + 4, kExifId.size());
            if (!id)
                return std::nullopt;
            if (*id == kExifId)
                return JpegExif{ByteRange{range.begin + pos + 10, range.begin + pos + 2 + length}};
        }
        pos += 2 + length;
    }
    return std::nullopt;
}
