/*
 * Tests LoadPreviewFile and LoadQuickPreviewFile on files made on the spot in the fixture's
 * temporary directory. Some files are written byte by byte or through MinimalDng, and others are
 * made by shell commands run through MakeWith. The cases cover hostile and broken files, texts in
 * several encodings, images, videos, a PDF, DNGs, and files with or without dates and durations.
 * Check holds the rules every odd file must meet: an answer within kTimeBound, any picture fitted
 * to kBox, and otherwise exactly one of a text or a reason. Table tests trace each row's label, so
 * a failure names its row.
 */
#include "MinimalDng.h"
#include "PreviewProbe.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDateTime>
#include <QImage>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// A bad file is answered quickly, whatever it claims.
constexpr auto kTimeBound = std::chrono::seconds(3);
// Every picture must fit this box; an 800 x 600 source halves to 400 x 300.
const QSize kBox(400, 300);

// Encodes a gradient of the given size as a quality-90 JPEG in memory and returns its bytes.
std::string JpegBytes(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes.toStdString();
}

// Bitwise CRC-32 starting from all ones and inverted at the end, as each PNG chunk's check value
// needs.
std::uint32_t Crc32(const std::string& bytes)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// Most significant byte first, the order PNG uses for lengths and sizes.
std::string BigEndian(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// A PNG whose header claims width x height and holds no pixels.
std::string PngClaiming(std::uint32_t width, std::uint32_t height)
{
    // Thirteen data bytes follow the chunk type: width, height and five fixed bytes. The CRC
    // covers type and data, not the length.
    const std::string ihdr = "IHDR" + BigEndian(width) + BigEndian(height) + std::string("\x08\x02\x00\x00\x00", 5);
    // Only signature, length, header chunk and CRC: no image data or end chunk follows, so only
    // the claimed size can be acted on.
    return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian(13) + ihdr + BigEndian(Crc32(ihdr));
}

// One page, 200 x 100 points, a filled rectangle.
std::string SmallPdf()
{
    // Length is computed from content, so editing the drawing keeps the stream length right.
    const std::string content = "0 0 1 rg 10 10 100 50 re f";
    return "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
           "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
           "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 200 100]/Contents 4 0 R>>endobj\n"
           "4 0 obj<</Length " + std::to_string(content.size()) + ">>stream\n" + content +
           "\nendstream endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n";
}

bool RunCommand(const std::string& command)
{
    // Output is discarded; only a zero exit status counts as success.
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs a shell command that makes path, written %s in it (quoted here).
bool MakeWith(std::string command, const std::string& path)
{
    // Replaces every %s; "%s.jpg" becomes 'path'.jpg, which the shell reads as one word, path.jpg.
    for (std::size_t at; (at = command.find("%s")) != std::string::npos;)
        command.replace(at, 2, "'" + path + "'");
    return RunCommand(command);
}

// PictureOrReason suits files that may decode partly or not at all.
enum class Shows { Picture, Text, Reason, PictureOrReason };

struct Row {
    const char* label;
    std::string name;
    // The directory lets make create helper files beside path.
    std::function<bool(const TempDirectory&, const std::string& path)> make;  // false: cannot be made here
    Shows shows;
};

bool Write(const std::string& path, const std::string& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    // Success is judged by whether closing the file succeeds.
    return std::fclose(file) == 0;
}

class PreviewLoaderTest : public testing::Test {
protected:
    void Check(const Row& row)
    {
        SCOPED_TRACE(row.label);
        // Each row has its own name in the fixture's directory. A row whose make writes nothing,
        // such as "removed after listing", leaves a path to a missing file.
        const std::string path = m_dir.Path(row.name);
        if (!row.make(m_dir, path)) {
            ADD_FAILURE() << "could not make the file";
            return;
        }
        // Only the load is timed, not the making.
        const auto start = Clock::now();
        const LoadedPreview loaded = LoadPreviewFile(path, kBox);
        EXPECT_LT(Clock::now() - start, kTimeBound);
        const bool picture = !loaded.picture.isNull();
        switch (row.shows) {
        case Shows::Picture:
            EXPECT_TRUE(picture) << loaded.reason.toStdString();
            break;
        case Shows::Text:
            EXPECT_FALSE(loaded.text.isNull()) << loaded.reason.toStdString();
            break;
        case Shows::Reason:
            EXPECT_FALSE(picture);
            EXPECT_FALSE(loaded.reason.isEmpty());
            break;
        case Shows::PictureOrReason:
            EXPECT_TRUE(picture || !loaded.reason.isEmpty());
            break;
        }
        // Any picture returned, even for a bad file, must fit the box.
        if (picture) {
            EXPECT_LE(loaded.picture.width(), kBox.width());
            EXPECT_LE(loaded.picture.height(), kBox.height());
        }
        if (!picture) {
            // Without a picture, exactly one of text and reason must be set; both or neither
            // fails.
            EXPECT_TRUE(loaded.text.isNull() != loaded.reason.isEmpty()) << "a text or one line why";
        }
    }

    TempDirectory m_dir;
};

TEST_F(PreviewLoaderTest, BadFilesGetAPictureOrAReasonAndNothingElse)
{
    const Row rows[] = {
        {"truncated JPEG", "cut.jpg",
         [](const TempDirectory&, const std::string& path) {
             const std::string whole = JpegBytes(QSize(640, 480));
             // Half of a 640 x 480 JPEG may still decode in part, hence PictureOrReason.
             return Write(path, whole.substr(0, whole.size() / 2));
         },
         Shows::PictureOrReason},
        {"zero bytes", "empty.jpg", [](const TempDirectory&, const std::string& path) { return Write(path, ""); },
         Shows::Reason},
        {"PNG header claiming 100000 x 100000", "huge.png",
         [](const TempDirectory&, const std::string& path) { return Write(path, PngClaiming(100000, 100000)); },
         Shows::Reason},
        {"corrupt PDF", "broken.pdf",
         [](const TempDirectory&, const std::string& path) { return Write(path, "%PDF-1.7\n\x01\x02 not a pdf at all"); },
         Shows::Reason},
        {"corrupt video", "broken.mp4",
         [](const TempDirectory&, const std::string& path) {
             // Starts like an MP4 header, then holds 4000 filler bytes.
             return Write(path, std::string("\0\0\0\x18" "ftypmp42", 12) + std::string(4000, '\x7f'));
         },
         Shows::Reason},
        {"removed after listing", "gone.jpg", [](const TempDirectory&, const std::string&) { return true; },
         Shows::Reason},
        {"FIFO", "pipe.txt",
         [](const TempDirectory&, const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }, Shows::Reason},
        {"socket", "socket.jpg",
         [](const TempDirectory&, const std::string& path) {
             // Binding leaves a socket node at path, and closing the descriptor keeps it there.
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             // Copies one byte less than the field, so the zeroed address keeps sun_path
             // NUL-terminated.
             path.copy(address.sun_path, sizeof address.sun_path - 1);
             const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             ::close(fd);
             return bound;
         },
         Shows::Reason},
        {"device node", "null.txt",
         [](const TempDirectory&, const std::string& path) {
             // /dev/null's numbers; only root may make a node, others link to it.
             return ::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0 || ::symlink("/dev/null", path.c_str()) == 0;
         },
         Shows::Reason},
        {"link to /dev/zero", "zero.jpg",
         [](const TempDirectory&, const std::string& path) { return ::symlink("/dev/zero", path.c_str()) == 0; },
         Shows::Reason},
        {"link to a FIFO", "to-pipe.txt",
         [](const TempDirectory& dir, const std::string& path) {
             // The link names "fifo" relatively, so it resolves to the FIFO in the same directory.
             return ::mkfifo(dir.Path("fifo").c_str(), 0600) == 0 && ::symlink("fifo", path.c_str()) == 0;
         },
         Shows::Reason},
        {"directory", "folder.jpg",
         [](const TempDirectory& dir, const std::string&) { return !dir.MakeDirectory("folder.jpg").empty(); },
         Shows::Reason},
        {"2 GB text file", "big.txt",
         [](const TempDirectory&, const std::string& path) {
             // ftruncate extends a 19-byte file to 2 GiB without writing the rest. Only a loader
             // that reads just the head answers within the bound.
             const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
             const bool made = fd >= 0 && ::write(fd, "head of a big file\n", 19) == 19 &&
                               ::ftruncate(fd, 2LL * 1024 * 1024 * 1024) == 0;
             ::close(fd);
             return made;
         },
         Shows::Text},
        {"DNG cut before its IFDs", "cut.dng",
         [](const TempDirectory&, const std::string& path) {
             const std::string whole = MinimalDng(JpegBytes(QSize(64, 48)), 64, 48, 1, DngPreviewPlace::FirstIfd);
             // MinimalDng writes its IFDs after all the data, so dropping the last 200 bytes cuts
             // into them.
             return Write(path, whole.substr(0, whole.size() - 200));
         },
         Shows::Reason},
        {"unknown kind", "data.bin",
         [](const TempDirectory&, const std::string& path) { return Write(path, std::string("\x01\x02\x03\x04", 4)); },
         Shows::Reason},
    };
    // Check reports with EXPECT and ADD_FAILURE, so a failing row does not stop the rows after it.
    for (const Row& row : rows)
        Check(row);
}

TEST_F(PreviewLoaderTest, UnreadableFileGetsAReason)
{
    // chmod 0 does not keep root out, so the case would prove nothing.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    Check({"unreadable", "locked.jpg",
           [](const TempDirectory&, const std::string& path) {
               return Write(path, JpegBytes(QSize(64, 64))) && ::chmod(path.c_str(), 0) == 0;
           },
           Shows::Reason});
}

// Only the head of a big text is read, and a character cut at its end is not
// shown as a broken byte.
TEST_F(PreviewLoaderTest, TextHeadsReadAsNamesAreRead)
{
    struct TextRow {
        const char* label;
        std::string bytes;
        QString head;
    };
    // Three bytes, so the last row can cut it after its first byte.
    const std::string kana = "\xE3\x81\x82";  // あ in UTF-8
    const TextRow rows[] = {
        {"UTF-8", "abc " + kana, QStringLiteral("abc あ")},
        {"Shift_JIS", "abc \x82\xA0", QStringLiteral("abc あ")},
        {"neither", "abc \x81", QStringLiteral("abc \uFFFD")},
        {"Latin-1", "caf\xE9 au lait", QStringLiteral("café au lait")},
        {"UTF-8 cut in a character after 4 KiB", std::string(4095, 'x') + kana + "tail", QString(4095, u'x')},
    };
    for (const TextRow& row : rows) {
        SCOPED_TRACE(row.label);
        // Names come from the label's first five characters. Both UTF-8 rows use UTF-8.txt, and
        // Write truncates, so the later row replaces the file.
        const std::string path = m_dir.Path(std::string(row.label).substr(0, 5) + ".txt");
        ASSERT_TRUE(Write(path, row.bytes));
        // In the last row, 4095 x and the kana's first byte make 4096 bytes. A 4 KiB head ends
        // inside the character, and the expected text drops that byte rather than showing a
        // replacement character.
        EXPECT_EQ(LoadPreviewFile(path, kBox).text, row.head);
    }
}

TEST_F(PreviewLoaderTest, KindsOfFilesShowTheirPictureUprightAndFitted)
{
    struct KindRow {
        const char* label;
        std::string name;
        std::string command;     // makes the file at %s
        QSize fitted;            // within kBox
        QColor top, bottom;      // the colour near the picture's top and bottom centre
    };
    // The GIF's first frame is red and its second blue, so red at both samples shows that only the
    // first frame is used.
    const KindRow rows[] = {
        // Stored 600 x 400, left half red: upright it stands 400 x 600, red on top.
        {"JPEG with EXIF orientation 6", "turned.jpg",
         "convert -size 600x400 xc:blue -fill red -draw 'rectangle 0,0 299,399' %s && "
         "exiftool -q -overwrite_original -n -Orientation=6 %s",
         QSize(200, 300), Qt::red, Qt::blue},
        {"PNG smaller than the box keeps its size", "small.png",
         "convert -size 100x60 xc:red %s", QSize(100, 60), Qt::red, Qt::red},
        {"first frame of a GIF", "anim.gif",
         "convert -size 80x80 xc:red xc:blue -loop 0 %s", QSize(80, 80), Qt::red, Qt::red},
        {"BMP", "plain.bmp", "convert -size 800x600 xc:blue %s", QSize(400, 300), Qt::blue, Qt::blue},
        {"WebP", "photo.webp", "convert -size 800x600 xc:blue %s", QSize(400, 300), Qt::blue, Qt::blue},
        {"TIFF", "scan.tiff", "convert -size 800x600 xc:red %s", QSize(400, 300), Qt::red, Qt::red},
        {"HEIC", "phone.heic", "convert -size 800x600 xc:blue %s", QSize(400, 300), Qt::blue, Qt::blue},
        {"video frame", "clip.mp4",
         "ffmpeg -loglevel error -f lavfi -i color=c=red:s=320x240:d=2 -pix_fmt yuv420p -y %s", QSize(320, 240),
         Qt::red, Qt::red},
        {"video frame from Matroska", "clip.mkv",
         "ffmpeg -loglevel error -f lavfi -i color=c=blue:s=320x240:d=2 -pix_fmt yuv420p -y %s", QSize(320, 240),
         Qt::blue, Qt::blue},
    };
    for (const KindRow& row : rows) {
        SCOPED_TRACE(row.label);
        const std::string path = m_dir.Path(row.name);
        // ASSERT ends the test at the first command that fails, such as when a tool is missing.
        ASSERT_TRUE(MakeWith(row.command, path)) << row.command;
        const LoadedPreview loaded = LoadPreviewFile(path, kBox);
        ASSERT_FALSE(loaded.picture.isNull()) << loaded.reason.toStdString();
        // Exact sizes: 600 x 400 turned upright is 400 x 600, which halves to 200 x 300. The 100 x
        // 60 PNG is not enlarged.
        EXPECT_EQ(loaded.picture.size(), row.fitted);
        const QImage& picture = loaded.picture;
        // Each channel may differ by less than 60, allowing for the colour shifts of lossy coding.
        auto near = [](QColor seen, QColor wanted) {
            return std::abs(seen.red() - wanted.red()) < 60 && std::abs(seen.green() - wanted.green()) < 60 &&
                   std::abs(seen.blue() - wanted.blue()) < 60;
        };
        // Samples the centre column a fifth from the top and bottom, so the red-over-blue split of
        // the turned JPEG falls between them.
        const QColor top = picture.pixelColor(picture.width() / 2, picture.height() / 5);
        const QColor bottom = picture.pixelColor(picture.width() / 2, picture.height() * 4 / 5);
        EXPECT_TRUE(near(top, row.top)) << top.name().toStdString();
        EXPECT_TRUE(near(bottom, row.bottom)) << bottom.name().toStdString();
    }
}

TEST_F(PreviewLoaderTest, PdfShowsItsFirstPageAndPageCount)
{
    const std::string path = m_dir.Path("page.pdf");
    ASSERT_TRUE(Write(path, SmallPdf()));
    const LoadedPreview loaded = LoadPreviewFile(path, kBox);
    ASSERT_FALSE(loaded.picture.isNull()) << loaded.reason.toStdString();
    EXPECT_LE(loaded.picture.width(), kBox.width());
    // A 200 x 100 point page must give a picture twice as wide as tall, within 2 pixels of
    // rounding.
    EXPECT_NEAR(loaded.picture.width(), loaded.picture.height() * 2, 2) << "the page's shape";
    // The facts must include the one-page count entry.
    EXPECT_TRUE(loaded.facts.contains(QStringLiteral("1 ページ")));
}

// No camera's file may be shipped, so the DNG is made here: the camera's
// preview stored in each of the places cameras use, and turned by IFD0's
// orientation as the camera's sensor stood.
TEST_F(PreviewLoaderTest, RawFilesShowTheirEmbeddedPreviewUpright)
{
    // Stored 600 x 400, the left half red and the right half blue.
    QImage stored(600, 400, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    for (int y = 0; y < stored.height(); ++y)
        for (int x = 0; x < stored.width() / 2; ++x)
            stored.setPixel(x, y, qRgb(255, 0, 0));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // Encoded once and reused by every row.
    ASSERT_TRUE(stored.save(&buffer, "JPEG", 90));

    struct RawRow {
        const char* label;
        DngPreviewPlace place;
        int orientation;
        QSize fitted;            // within kBox
        QColor topLeft, bottomRight;
    };
    // 600 x 400 scaled by 2/3 gives 400 x 266.67, shown as 266. Under orientation 6 or 8 it stands
    // 400 x 600 and halves to 200 x 300.
    const RawRow rows[] = {
        {"preview in IFD0, raw in a SubIFD", DngPreviewPlace::FirstIfd, 1, QSize(400, 266), Qt::red, Qt::blue},
        {"preview in a SubIFD", DngPreviewPlace::SubIfd, 1, QSize(400, 266), Qt::red, Qt::blue},
        {"preview by JPEGInterchangeFormat", DngPreviewPlace::Interchange, 1, QSize(400, 266), Qt::red, Qt::blue},
        {"turned a quarter right (orientation 6)", DngPreviewPlace::FirstIfd, 6, QSize(200, 300), Qt::red, Qt::blue},
        {"turned a quarter left (orientation 8)", DngPreviewPlace::FirstIfd, 8, QSize(200, 300), Qt::blue, Qt::red},
        {"upside down (orientation 3)", DngPreviewPlace::FirstIfd, 3, QSize(400, 266), Qt::blue, Qt::red},
    };
    auto near = [](QColor seen, QColor wanted) {
        return std::abs(seen.red() - wanted.red()) < 60 && std::abs(seen.green() - wanted.green()) < 60 &&
               std::abs(seen.blue() - wanted.blue()) < 60;
    };
    int made = 0;
    for (const RawRow& row : rows) {
        SCOPED_TRACE(row.label);
        // ++made names the files raw1.dng to raw6.dng, one per row.
        const std::string path = m_dir.Path("raw" + std::to_string(++made) + ".dng");
        // The JPEG is stored unturned and its orientation written to IFD0, so any turning must
        // come from the loader.
        ASSERT_TRUE(Write(path, MinimalDng(jpeg.toStdString(), 600, 400, row.orientation, row.place)));
        const LoadedPreview loaded = LoadPreviewFile(path, kBox);
        ASSERT_FALSE(loaded.picture.isNull()) << loaded.reason.toStdString();
        EXPECT_EQ(loaded.picture.size(), row.fitted);
        const QImage& picture = loaded.picture;
        // Quarter points: a quarter turn right brings the red left half to the top, keeping
        // top-left red. A left turn or a half turn makes it blue.
        const QColor topLeft = picture.pixelColor(picture.width() / 4, picture.height() / 4);
        const QColor bottomRight = picture.pixelColor(picture.width() * 3 / 4, picture.height() * 3 / 4);
        EXPECT_TRUE(near(topLeft, row.topLeft)) << topLeft.name().toStdString();
        EXPECT_TRUE(near(bottomRight, row.bottomRight)) << bottomRight.name().toStdString();
    }
}

// The line under the picture gives the shooting time and the playing time
// where the file's headers hold them, and no field at all where they do not.
TEST_F(PreviewLoaderTest, FactsGiveShootingAndPlayingTimeWhereTheFileHasThem)
{
    struct FactRow {
        const char* label;
        std::string name;
        std::string command;  // makes the file at %s
        QStringList timed;    // the shooting and playing times shown, in order
    };
    // A container's creation time is UTC and shows in this machine's zone.
    const QString containerShot =
        QDateTime::fromSecsSinceEpoch(1714699267).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    // Each expected field is a word, a no-break space and the value. An empty list means no time
    // field at all. The 3723 s MKV is 1 h 2 min 3 s, shown as 1:02:03.
    const FactRow rows[] = {
        {"JPEG with DateTimeOriginal", "shot.jpg",
         "convert -size 64x48 xc:red %s && exiftool -q -overwrite_original '-DateTimeOriginal=2024:05:03 10:21:07' %s",
         {QStringLiteral("撮影\u00A02024/05/03 10:21:07")}},
        // The camera's clock with its offset, never turned into this machine's zone.
        {"JPEG with OffsetTimeOriginal west of UTC", "offset.jpg",
         "convert -size 64x48 xc:red %s && exiftool -q -overwrite_original '-DateTimeOriginal=2024:05:03 15:47:53' "
         "'-OffsetTimeOriginal=-05:00' %s",
         {QStringLiteral("撮影\u00A02024/05/03 15:47:53 -05:00")}},
        {"JPEG without EXIF", "plain.jpg", "convert -size 64x48 xc:red %s", {}},
        // heif-enc carries the JPEG's EXIF over into an Exif item that
        // starts with a zero offset, as Samsung phones write it.
        {"HEIC from heif-enc, its Exif item at a zero offset", "phone.heic",
         "convert -size 64x48 xc:red %s.jpg && "
         "exiftool -q -overwrite_original '-DateTimeOriginal=2024:05:03 10:21:07' %s.jpg && heif-enc -o %s %s.jpg",
         {QStringLiteral("撮影\u00A02024/05/03 10:21:07")}},
        {"PNG", "plain.png", "convert -size 64x48 xc:red %s", {}},
        {"MP4 of 12 s", "clip.mp4",
         "ffmpeg -loglevel error -f lavfi -i color=c=red:s=32x24:d=12:r=5 -pix_fmt yuv420p -y %s",
         {QStringLiteral("再生時間\u00A00:12")}},
        {"MP4 with its creation time", "dated.mp4",
         "ffmpeg -loglevel error -f lavfi -i color=c=red:s=32x24:d=2:r=5 -pix_fmt yuv420p "
         "-metadata creation_time=2024-05-03T01:21:07Z -y %s",
         {QStringLiteral("撮影\u00A0") + containerShot, QStringLiteral("再生時間\u00A00:02")}},
        {"MKV past an hour", "long.mkv", "ffmpeg -loglevel error -f lavfi -i color=c=red:s=16x16:d=3723:r=1 -y %s",
         {QStringLiteral("再生時間\u00A01:02:03")}},
        {"MPEG transport stream", "camera.m2ts",
         "ffmpeg -loglevel error -f lavfi -i color=c=red:s=32x24:d=7:r=5 -pix_fmt yuv420p -f mpegts -y %s",
         {QStringLiteral("再生時間\u00A00:07")}},
        {"AVI", "old.avi", "ffmpeg -loglevel error -f lavfi -i color=c=red:s=32x24:d=5:r=5 -y %s",
         {QStringLiteral("再生時間\u00A00:05")}},
        {"a text that reads like a date", "notes.txt", "printf 'DateTimeOriginal 2024:05:03 10:21:07' > %s", {}},
    };
    for (const FactRow& row : rows) {
        SCOPED_TRACE(row.label);
        const std::string path = m_dir.Path(row.name);
        ASSERT_TRUE(MakeWith(row.command, path)) << row.command;
        // Only the facts are checked here, not the picture.
        const QStringList facts = LoadPreviewFile(path, kBox).facts;
        QStringList timed;
        for (const QString& fact : facts) {
            // Every field, timed or not, must hold visible text.
            EXPECT_FALSE(fact.trimmed().isEmpty()) << "an empty field";
            // Keeps the shooting-time and playing-time fields in their shown order.
            if (fact.startsWith(QStringLiteral("撮影")) || fact.startsWith(QStringLiteral("再生時間")))
                timed << fact;
        }
        EXPECT_EQ(timed, row.timed) << facts.join(QStringLiteral(" | ")).toStdString();
    }
}

// A photo shows its own smaller picture first: smaller than the sharp one, of
// the shape the file stores it in, and nothing where the file holds none.
TEST_F(PreviewLoaderTest, PhotosGiveTheirOwnSmallerPictureFirst)
{
    // This Row shadows the file-level Row within the test.
    struct Row {
        const char* label;
        std::string sample;   // in the cameras' samples
        std::string command;  // else made at %s
        bool hasThumbnail;
        double shape;  // width by height; 0: the sharp picture's
    };
    // The camera sample's thumbnail is 4:3, with bars around a 3:2 photo, so its shape is given. A
    // shape of 0 compares against the sharp picture instead.
    const Row rows[] = {
        // 160 x 120 with black bars for a 3:2 photo, as the camera made it.
        {"a camera's JPEG with its EXIF thumbnail", "Canon_EOS_REBEL_T3i.jpg", "", true, 4.0 / 3.0},
        {"a HEIC with a thumbnail item", "", "convert -size 600x400 gradient:red-blue %s.jpg && heif-enc -t 160 -o %s %s.jpg",
         true, 0},
        {"a JPEG without one", "", "convert -size 640x480 xc:red %s", false, 0},
    };
    const QSize large(1600, 1600);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Sample rows read from the build's samples directory, and the rest are made in the
        // temporary directory.
        std::string path = std::string(SORABUN_CAMERA_SAMPLES) + "/" + row.sample;
        if (row.sample.empty()) {
            path = m_dir.Path(row.hasThumbnail ? "thumbnailed.heic" : "plain.jpg");
            ASSERT_TRUE(MakeWith(row.command, path)) << row.command;
        }
        // A file holding no small picture must give none, not a scaled-down sharp one.
        const LoadedPreview quick = LoadQuickPreviewFile(path, large);
        if (!row.hasThumbnail) {
            EXPECT_TRUE(quick.picture.isNull());
            continue;
        }
        ASSERT_FALSE(quick.picture.isNull());
        // The quick picture is marked preliminary, standing in until the sharp one is loaded.
        EXPECT_TRUE(quick.preliminary);
        const QImage sharp = LoadPreviewFile(path, large).picture;
        ASSERT_FALSE(sharp.isNull());
        EXPECT_LT(quick.picture.width(), sharp.width());
        const double quickShape = double(quick.picture.width()) / quick.picture.height();
        const double shape = row.shape > 0 ? row.shape : double(sharp.width()) / sharp.height();
        // Within 2 percent: a 160 x 120 thumbnail's 1.333 allows 1.307 to 1.360.
        EXPECT_NEAR(quickShape, shape, 0.02 * shape)
            << quick.picture.width() << "x" << quick.picture.height() << " against " << sharp.width() << "x"
            << sharp.height();
    }
}

}  // namespace
