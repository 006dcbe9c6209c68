#include "ShotTimeReader.h"

#include "TempDirectory.h"

#include <exiv2/exiv2.hpp>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr FileTicks kSecond = 10'000'000;
// 2024-05-01 01:20:30 UTC.
constexpr FileTicks kMay1 = (1714526430ULL + 11644473600ULL) * kSecond;

// A small JPEG drawn by Qt, with the given EXIF fields written by exiv2.
std::string Jpeg(const char* dateTime, const char* offset = nullptr)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    const QByteArray& bytes = buffer.data();
    auto jpeg = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(bytes.constData()), bytes.size());
    jpeg->readMetadata();
    if (dateTime)
        jpeg->exifData()["Exif.Photo.DateTimeOriginal"] = dateTime;
    if (offset)
        jpeg->exifData()["Exif.Photo.OffsetTimeOriginal"] = offset;
    jpeg->writeMetadata();
    // The image's memory as written; the same calls on exiv2 0.27 and 0.28.
    Exiv2::BasicIo& io = jpeg->io();
    io.open();
    return std::string(reinterpret_cast<const char*>(io.mmap()), io.size());
}

// The APP1 segment's length field claims more bytes than the file holds.
std::string ExifLengthPastEnd(std::string jpeg)
{
    const size_t app1 = jpeg.find("\xFF\xE1");
    if (app1 == std::string::npos)
        return {};
    jpeg[app1 + 2] = '\xFF';
    jpeg[app1 + 3] = '\xF0';
    return jpeg.substr(0, app1 + 40);
}

TEST(ShotTimeReader, ImagesAndTheirBrokenCopies)
{
    const std::string good = Jpeg("2024:05:01 03:20:30", "+02:00");
    const struct {
        const char* label;
        const char* name;
        std::string bytes;
        std::optional<FileTicks> expected;
    } rows[] = {
        {"EXIF time with its zone", "good.jpg", good, kMay1},
        {"no EXIF", "plain.jpg", Jpeg(nullptr), std::nullopt},
        {"all-zero date", "zero.jpg", Jpeg("0000:00:00 00:00:00"), std::nullopt},
        {"empty date", "empty.jpg", Jpeg(""), std::nullopt},
        {"garbage date", "garbage.jpg", Jpeg("not a date at all!!"), std::nullopt},
        {"cut inside the EXIF block", "cut.jpg", good.substr(0, 30), std::nullopt},
        // A copy broken off inside the picture data (a card pulled out too
        // soon) still has its whole header, and so its time.
        {"cut inside the picture data", "tail-cut.jpg", good.substr(0, good.size() - 100), kMay1},
        {"EXIF block claims a length past the end", "past-end.jpg", ExifLengthPastEnd(good), std::nullopt},
        {"a text file", "notes.txt", "2024:05:01 03:20:30", std::nullopt},
        {"an empty file", "empty.jpg", "", std::nullopt},
        {"a video name on bytes that are no video", "fake.mp4", good, std::nullopt},
    };
    TempDirectory folder;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        folder.Write(row.name, row.bytes);
        EXPECT_EQ(ReadShotTime(folder.Path(row.name)), row.expected);
    }
    EXPECT_EQ(ReadShotTime(folder.Path("gone.jpg")), std::nullopt) << "a file that is not there";
    EXPECT_EQ(ReadImageShotTime(reinterpret_cast<const unsigned char*>(good.data()), good.size()), kMay1);
}

// ffmpeg writes the container; the test is skipped where it is missing.
TEST(ShotTimeReader, VideosByTheirContainersCreationTime)
{
    if (std::system("command -v ffmpeg > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "ffmpeg is missing";
    TempDirectory folder;
    const struct {
        const char* label;
        const char* name;
        const char* metadata;
        std::optional<FileTicks> expected;
    } rows[] = {
        {"MP4 with a creation time", "with.mp4", "-metadata creation_time=2024-05-01T01:20:30Z", kMay1},
        {"MOV with a creation time", "with.mov", "-metadata creation_time=2024-05-01T01:20:30Z", kMay1},
        {"MP4 without one", "without.mp4", "", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        const std::string command = "ffmpeg -loglevel quiet -y -f lavfi -i color=c=black:s=16x16:d=0.1 " +
            std::string(row.metadata) + " '" + folder.Path(row.name) + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        EXPECT_EQ(ReadShotTime(folder.Path(row.name)), row.expected);
    }
}

}  // namespace
