// The camera's own small picture, found from the headers alone: in real
// cameras' JPEGs and RAW files, and refused in hand-made files whose second
// directory points out of the block, back at the first, or at no picture.

#include "ExifThumbnail.h"
#include "MemoryBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// Reads a sample file whole in binary mode from the folder named by SORABUN_CAMERA_SAMPLES. A
// missing file gives an empty string, which the test rejects before searching.
std::string Sample(const std::string& name)
{
    std::ifstream in(std::string(SORABUN_CAMERA_SAMPLES) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes the low size bytes of value, least significant first: Little(42, 2) gives 0x2A then 0x00.
std::string Little(std::uint32_t value, std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(value >> (8 * i));
    return bytes;
}

// One 12-byte IFD entry: tag, type, a count of 1, and the value held in the 4-byte field itself.
std::string Entry(std::uint16_t tag, std::uint16_t type, std::uint32_t value)
{
    return Little(tag, 2) + Little(type, 2) + Little(1, 4) + Little(value, 4);
}

// A little-endian TIFF: IFD0 at 8 with an orientation, IFD1 at ifd1At with
// the thumbnail's offset and length, and a JPEG's first bytes at 64.
std::string HandMadeTiff(std::uint32_t ifd1At, std::uint32_t thumbAt, std::uint32_t thumbSize)
{
    // The header is 8 bytes with IFD0 at 8. IFD0 is 2 + 12 + 4 bytes and ends at 26, including the
    // next-IFD offset ifd1At. IFD1 starts at 30 and is 2 + 24 + 4 bytes, ending at 60 with a next
    // offset of 0. The four JPEG bytes fill 64..68, and the file is padded to 200.
    std::string tiff = "II" + Little(42, 2) + Little(8, 4);
    tiff += Little(1, 2) + Entry(0x0112, 3, 6) + Little(ifd1At, 4);  // IFD0: 8 .. 26
    tiff.resize(30, '\0');
    tiff += Little(2, 2) + Entry(0x0201, 4, thumbAt) + Entry(0x0202, 4, thumbSize) + Little(0, 4);  // 30 .. 60
    tiff.resize(64, '\0');
    tiff += std::string("\xFF\xD8\xFF\xD9", 4);
    tiff.resize(200, '\0');
    return tiff;
}

}  // namespace

TEST(ExifThumbnail, FoundInRealCamerasFilesWhereTheyHaveOne)
{
    const struct {
        const char* file;
        std::optional<std::uint64_t> begin;  // as exiftool reports ThumbnailOffset
        std::uint64_t size = 0;
    } rows[] = {
        {"Canon_EOS_REBEL_T3i.jpg", 8654, 15648},
        {"Nikon_D5000.jpg", 962, 6035},
        {"Olympus_E-420.jpg", 9140, 8787},
        {"Sony_DSC-P12.jpg", 2414, 1147},
        {"exiftool-Panasonic.jpg", 6822, 28},
        {"exiftool-CanonRaw.cr2", 8620, 28},
        {"Pentax_Optio_S4.jpg", std::nullopt},
        {"exiftool-DNG.dng", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        const std::string bytes = Sample(row.file);
        ASSERT_FALSE(bytes.empty());
        MemoryBytes source(bytes);
        const std::optional<ExifThumbnail> found = FindExifThumbnail(source);
        // A sample with no begin must give nothing. For the others the range ends at begin + size,
        // and the orientation is 1.
        ASSERT_EQ(found.has_value(), row.begin.has_value());
        if (!found)
            continue;
        EXPECT_EQ(found->jpeg.begin, *row.begin);
        EXPECT_EQ(found->jpeg.end, *row.begin + row.size);
        EXPECT_EQ(found->orientation, 1);
    }
}

TEST(ExifThumbnail, HandMadeDirectoriesThatLeadNowhereGiveNone)
{
    const struct {
        const char* label;
        std::string bytes;
        bool found;
    } rows[] = {
        {"a thumbnail, the photo turned a quarter right", HandMadeTiff(30, 64, 4), true},
        {"the thumbnail past the end", HandMadeTiff(30, 190, 40), false},
        {"IFD1 pointing back at IFD0", HandMadeTiff(8, 64, 4), false},
        {"no IFD1", HandMadeTiff(0, 64, 4), false},
        {"IFD1 out of the file", HandMadeTiff(5000, 64, 4), false},
        {"a thumbnail too short to be a JPEG", HandMadeTiff(30, 64, 2), false},
        {"cut short in IFD1", HandMadeTiff(30, 64, 4).substr(0, 40), false},
        {"no TIFF, no JPEG", std::string("GIF89a") + std::string(100, '\0'), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        MemoryBytes source(row.bytes);
        const std::optional<ExifThumbnail> found = FindExifThumbnail(source);
        ASSERT_EQ(found.has_value(), row.found);
        if (!found)
            continue;
        // The TIFF starts at byte 0, so its offsets are also file positions: the range is 64..68,
        // and the orientation is the 6 written in IFD0.
        EXPECT_EQ(found->jpeg.begin, 64u);
        EXPECT_EQ(found->jpeg.end, 68u);
        EXPECT_EQ(found->orientation, 6);
    }
}
