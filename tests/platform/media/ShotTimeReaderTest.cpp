#include "ShotTimeReader.h"

#include "ExifTimes.h"
#include "MemoryBytes.h"
#include "TempDirectory.h"

#include <exiv2/exiv2.hpp>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string_view>
#include <vector>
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

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool RunQuietly(const std::string& command)
{
    return std::system((command + " > /dev/null 2>&1").c_str()) == 0;
}

// Runs a command that makes a file, each %s in it standing for the file's path.
bool MakeFile(std::string command, const std::string& path)
{
    for (std::size_t at; (at = command.find("%s")) != std::string::npos;)
        command.replace(at, 2, path);
    return RunQuietly(command);
}

// The files of a folder, sorted; none where it is missing.
std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() != ".md")
            files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The EXIF walk and exiv2 give the same time for every real file: the
// cameras' files here, and any folder of photos named by
// SORABUN_EXIF_CORPUS (the public sample collections, say). Where exiv2
// reads no time the walk may read one: here only from the files exiv2 is
// known to miss, whose times the core tests check against ExifTool's; in
// the folder named, such files are counted and named on the output.
TEST(ShotTimeReader, TheExifWalkAgreesWithExiv2OnRealFiles)
{
    // exiv2 0.27 reads neither an Exif item with a zero offset nor this CR3.
    const std::set<std::string> exiv2Misses = {"Samsung_Galaxy_S24_FE.heic", "exiftool-CanonRaw.cr3"};
    const std::vector<std::string> cameras = FilesIn(SORABUN_CAMERA_SAMPLES);
    ASSERT_GE(cameras.size(), 13u);
    std::vector<std::string> files = cameras;
    const char* corpus = std::getenv("SORABUN_EXIF_CORPUS");
    if (corpus) {
        const std::vector<std::string> more = FilesIn(corpus);
        files.insert(files.end(), more.begin(), more.end());
    }
    int timed = 0, same = 0;
    std::vector<std::string> onlyWalked;
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        const std::optional<FileTicks> walked = ReadShotTime(path);
        const std::optional<FileTicks> exiv2 = ReadExiv2ShotTime(path);
        const bool ours = std::find(cameras.begin(), cameras.end(), path) != cameras.end();
        if (exiv2 || !walked) {
            EXPECT_EQ(walked, exiv2);
            same += walked == exiv2;
        } else if (ours) {
            EXPECT_TRUE(exiv2Misses.count(std::filesystem::path(path).filename().string())) << "exiv2 read no time";
        } else {
            onlyWalked.push_back(path);
        }
        const std::string bytes = ReadAll(path);
        EXPECT_EQ(ReadImageShotTime(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()), walked)
            << "the same from memory";
        timed += walked.has_value();
    }
    EXPECT_GE(timed, 13);
    if (!corpus)
        return;
    std::printf("%zu files: %d the same, %zu timed by the walk alone\n", files.size(), same, onlyWalked.size());
    for (const std::string& path : onlyWalked)
        std::printf("  %s\n", path.c_str());
}

// What the order by shooting time and the preview see of an Exif item at
// either offset: heif-enc carries a JPEG's EXIF over with a zero offset,
// and exiftool adds an item to a HEIC without one at Apple's offset of 6.
TEST(ShotTimeReader, HeicExifItemsAtEitherOffset)
{
    if (!RunQuietly("command -v heif-enc && command -v exiftool && command -v convert"))
        GTEST_SKIP() << "heif-enc (libheif-examples), exiftool or convert is missing";
    TempDirectory folder;
    const std::string jpeg = folder.Path("camera.jpg");
    const std::string png = folder.Path("screen.png");
    ASSERT_TRUE(RunQuietly("convert -size 64x48 xc:red '" + jpeg + "' && convert -size 64x48 xc:blue '" + png + "'"));
    ASSERT_TRUE(RunQuietly("exiftool -q -overwrite_original '-DateTimeOriginal=2024:05:01 03:20:30' "
                    "'-OffsetTimeOriginal=+02:00' '" + jpeg + "'"));
    const struct {
        const char* label;
        const char* name;
        std::string make;
        std::string before;  // the bytes just before the TIFF header
    } rows[] = {
        {"heif-enc: zero offset", "zero.heic", "heif-enc -o '%s' '" + jpeg + "'", std::string(4, '\0')},
        {"exiftool's new item: Apple's offset", "apple.heic",
         "heif-enc -o '%s' '" + png + "' && exiftool -q -overwrite_original '-DateTimeOriginal=2024:05:01 03:20:30' "
                                      "'-OffsetTimeOriginal=+02:00' '%s'",
         std::string("Exif\0\0", 6)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        const std::string path = folder.Path(row.name);
        ASSERT_TRUE(MakeFile(row.make, path)) << row.make;
        const std::string bytes = ReadAll(path);
        std::size_t tiff = bytes.find(std::string("MM\0*", 4));
        if (tiff == std::string::npos)
            tiff = bytes.find(std::string("II*\0", 4));
        ASSERT_NE(tiff, std::string::npos);
        ASSERT_GE(tiff, row.before.size());
        EXPECT_EQ(bytes.substr(tiff - row.before.size(), row.before.size()), row.before) << "the layout made";
        EXPECT_EQ(ReadShotTime(path), kMay1);
        EXPECT_EQ(ReadImageFileShotTime(path), kMay1);
    }
}

// The picture kinds besides the cameras' that the walk answers for alone,
// so that neither the order nor the preview loads exiv2 for a screenshot:
// each gives what exiv2 reads from it. ImageMagick puts a JPEG's EXIF after
// a PNG's pixel data; exiftool puts it before.
TEST(ShotTimeReader, PicturesOfOtherKindsAgreeWithExiv2)
{
    if (!RunQuietly("command -v exiftool && command -v convert"))
        GTEST_SKIP() << "exiftool or convert is missing";
    TempDirectory folder;
    const std::string jpeg = folder.Path("camera.jpg");
    const std::string timing = "exiftool -q -overwrite_original '-DateTimeOriginal=2024:05:01 03:20:30' "
                               "'-OffsetTimeOriginal=+02:00' ";
    ASSERT_TRUE(RunQuietly("convert -size 64x48 xc:red '" + jpeg + "' && " + timing + "'" + jpeg + "'"));
    const struct {
        const char* label;
        const char* name;
        std::string make;  // %s: the file's path
        std::optional<FileTicks> expected;
    } rows[] = {
        {"PNG from a photo by ImageMagick", "magick.png", "convert '" + jpeg + "' '%s'", kMay1},
        {"PNG timed by exiftool", "tool.png", "convert -size 64x48 xc:blue '%s' && " + timing + "'%s'", kMay1},
        {"PNG without EXIF", "plain.png", "convert -size 64x48 xc:blue '%s'", std::nullopt},
        {"WebP timed by exiftool", "tool.webp", "convert -size 64x48 xc:blue '%s' && " + timing + "'%s'", kMay1},
        {"WebP without EXIF", "plain.webp", "convert -size 64x48 xc:blue '%s'", std::nullopt},
        {"GIF", "plain.gif", "convert '" + jpeg + "' '%s'", std::nullopt},
        {"BMP", "plain.bmp", "convert '" + jpeg + "' '%s'", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        const std::string path = folder.Path(row.name);
        ASSERT_TRUE(MakeFile(row.make, path)) << row.make;
        const std::string bytes = ReadAll(path);
        MemoryBytes source(bytes);
        EXPECT_TRUE(FindExifTimes(source).has_value()) << "left to exiv2";
        EXPECT_EQ(ReadExiv2ShotTime(path), row.expected);
        EXPECT_EQ(ReadShotTime(path), row.expected);
    }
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
