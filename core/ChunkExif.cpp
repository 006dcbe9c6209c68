/*
 * Finds the Exif block of PNG and WebP files by walking their chunks through a ByteSource, reading
 * each chunk's header and a single byte to check that the chunk is all there. The result's tiff
 * range, when set, marks the Exif bytes. The result is nullopt when the signature doesn't match, a
 * chunk runs past the data, or the walk reaches kMostChunks. For PNG it is also nullopt when a
 * text chunk's keyword begins with "Raw profile type ".
 */
#include "ChunkExif.h"

#include "ByteOrder.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1A\n", 8);
constexpr std::string_view kRawProfile = "Raw profile type ";
constexpr std::string_view kExifId("Exif\0\0", 6);
// A picture split into tens of thousands of data chunks is still a picture;
// a walk of millions is a broken file.
constexpr int kMostChunks = 1 << 20;

bool IsTextChunk(std::string_view type)
{
    return type == "tEXt" || type == "zTXt" || type == "iTXt";
}

}  // namespace

std::optional<ChunkExif> FindPngExif(ByteSource& file)
{
    const std::optional<std::string_view> signature = ReadExactly(file, 0, kPngSignature.size());
    if (!signature || *signature != kPngSignature)
        return std::nullopt;
    ChunkExif found;
    std::uint64_t pos = kPngSignature.size();
    // Each pass reads an 8-byte header: a big-endian length, then a 4-byte type.
    for (int i = 0; i < kMostChunks; ++i) {
        const std::optional<std::string_view> header = ReadExactly(file, pos, 8);
        if (!header)
            return std::nullopt;
        const std::uint64_t length = Read32(*header, 0, Endian::Big);
        const std::string type(header->substr(4, 4));
        const std::uint64_t data = pos + 8;
        if (type == "IEND")
            return found;
        // The chunk and its CRC must be there, as a fuller reader insists.
        if (!ReadExactly(file, data + length + 3, 1))
            return std::nullopt;
        // Only the first eXIf chunk is kept.
        if (type == "eXIf" && !found.tiff)
            found.tiff = ByteRange{data, data + length};
        if (IsTextChunk(type)) {
            // A chunk shorter than the keyword gives a shorter view, which cannot be equal.
            const std::string_view keyword = file.Read(data, std::min<std::uint64_t>(length, kRawProfile.size()));
            if (keyword == kRawProfile)
                return std::nullopt;
        }
        // Skips the data and its 4-byte CRC: a chunk at 8 with length 13 has data at 16, and the
        // next starts at 33.
        pos = data + length + 4;
    }
    return std::nullopt;
}

std::optional<ChunkExif> FindWebpExif(ByteSource& file)
{
    const std::optional<std::string_view> riff = ReadExactly(file, 0, 12);
    if (!riff || riff->substr(0, 4) != "RIFF" || riff->substr(8, 4) != "WEBP")
        return std::nullopt;
    // The RIFF size counts from byte 8, so adding 8 gives the end offset.
    const std::uint64_t end = 8 + static_cast<std::uint64_t>(Read32(*riff, 4, Endian::Little));
    std::uint64_t pos = 12;
    for (int i = 0; i < kMostChunks && pos + 8 <= end; ++i) {
        const std::optional<std::string_view> header = ReadExactly(file, pos, 8);
        if (!header)
            return std::nullopt;
        const std::uint64_t length = Read32(*header, 4, Endian::Little);
        const std::uint64_t data = pos + 8;
        // The chunk must lie within the RIFF size and its last byte must be readable; a
        // zero-length chunk needs no read.
        if (data + length > end || (length > 0 && !ReadExactly(file, data + length - 1, 1)))
            return std::nullopt;
        if (header->substr(0, 4) == "EXIF") {
            const std::string_view id = file.Read(data, std::min<std::uint64_t>(length, kExifId.size()));
            // The "Exif\0\0" prefix is skipped only when present, so the range starts at the TIFF
            // header either way.
            const std::uint64_t skip = id == kExifId ? kExifId.size() : 0;
            return ChunkExif{ByteRange{data + skip, data + length}};
        }
        // Chunks are padded to an even length: length 5 at 12 puts data at 20 and the next chunk
        // at 26.
        pos = data + length + (length & 1);
    }
    // Chunks left over after the most a walk takes: no telling what they hold.
    if (pos + 8 <= end)
        return std::nullopt;
    // No EXIF chunk was found: an empty result with no range, unlike nullopt.
    return ChunkExif{};
}
