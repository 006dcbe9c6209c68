#include "ShotTimeReader.h"

#include "ExifTimes.h"
#include "FileBytes.h"
#include "MemoryBytes.h"

#include <exiv2/exiv2.hpp>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/log.h>
#include <libavutil/mathematics.h>
}

#include <algorithm>
#include <array>
#include <cctype>
#include <fcntl.h>
#include <sys/stat.h>
#include <mutex>
#include <string_view>
#include <unistd.h>

namespace {

// exiv2 0.28 (Debian 13) renamed the image's pointer, takes a size as
// size_t, and reads ISO media files (HEIC, AVIF, CR3) without being asked;
// 0.27 (Debian 12) has to be asked. The rest of this file is the same on both.
#if EXIV2_TEST_VERSION(0, 28, 0)
using ImagePointer = Exiv2::Image::UniquePtr;
using ByteCount = std::size_t;
void ReadIsoMediaFiles() {}
#else
using ImagePointer = Exiv2::Image::AutoPtr;
using ByteCount = long;
void ReadIsoMediaFiles()
{
    Exiv2::enableBMFF(true);
}
#endif

// Both libraries report every odd file on standard error; a folder of
// photos holds plenty of those, and a file that cannot be read is no
// message to anyone here.
void QuietLibraries()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize();
        ReadIsoMediaFiles();
        av_log_set_level(AV_LOG_QUIET);
    });
}

// exiv2 reads EXIF reentrantly, but its XMP toolkit registers namespaces as
// it decodes, and the order by shooting time and the preview may read at the
// same time: one reading at a time.
std::mutex& Exiv2Lock()
{
    static std::mutex lock;
    return lock;
}

std::string TagText(const Exiv2::ExifData& exif, std::uint16_t tag)
{
    const auto found = exif.findKey(Exiv2::ExifKey(tag, "Photo"));
    if (found == exif.end())
        return {};
    return found->toString();
}

std::optional<ExifTimeTexts> TextsOf(ImagePointer image)
{
    if (!image.get())
        return std::nullopt;
    image->readMetadata();
    const Exiv2::ExifData& exif = image->exifData();
    if (exif.empty())
        return std::nullopt;
    constexpr std::uint16_t kDateTimeOriginal = 0x9003;
    constexpr std::uint16_t kOffsetTimeOriginal = 0x9011;
    constexpr std::uint16_t kSubSecTimeOriginal = 0x9291;
    return ExifTimeTexts{TagText(exif, kDateTimeOriginal), TagText(exif, kSubSecTimeOriginal),
                         TagText(exif, kOffsetTimeOriginal)};
}

std::optional<FileTicks> FromTexts(const ExifTimeTexts& texts)
{
    return ExifShotTime(texts.dateTime.value_or(""), texts.subSec.value_or(""), texts.offset.value_or(""));
}

std::optional<FileTicks> FromImage(ImagePointer image)
{
    const std::optional<ExifTimeTexts> texts = TextsOf(std::move(image));
    return texts ? FromTexts(*texts) : std::nullopt;
}

bool IsVideoName(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return false;
    std::string extension(path.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    static constexpr std::array<std::string_view, 7> kVideos = {"mp4", "mov", "m4v", "3gp", "m2ts", "mts", "qt"};
    return std::find(kVideos.begin(), kVideos.end(), extension) != kVideos.end();
}

std::optional<std::int64_t> Duration(AVFormatContext& context)
{
    if (context.duration > 0)
        return context.duration;
    // Some containers say it per stream only.
    std::int64_t longest = 0;
    for (unsigned i = 0; i < context.nb_streams; ++i) {
        const AVStream& stream = *context.streams[i];
        if (stream.duration > 0)
            longest = std::max(longest, av_rescale_q(stream.duration, stream.time_base, AV_TIME_BASE_Q));
    }
    if (longest > 0)
        return longest;
    return std::nullopt;
}

VideoFacts FromContainer(const std::string& path, bool withDuration)
{
    AVFormatContext* context = nullptr;
    // Without the prefix a name such as "http:x.mp4" would be taken for a URL.
    const std::string url = "file:" + path;
    if (avformat_open_input(&context, url.c_str(), nullptr, nullptr) != 0)
        return {};
    VideoFacts facts;
    if (const AVDictionaryEntry* entry = av_dict_get(context->metadata, "creation_time", nullptr, 0))
        facts.shot = IsoCreationTime(entry->value);
    if (withDuration) {
        facts.durationMicroseconds = Duration(*context);
        // A stream of packets (M2TS, some AVI) says it only once its
        // timestamps are read; the library bounds how much that reads.
        if (!facts.durationMicroseconds && avformat_find_stream_info(context, nullptr) >= 0)
            facts.durationMicroseconds = Duration(*context);
    }
    avformat_close_input(&context);
    return facts;
}

std::optional<ExifTimeTexts> Exiv2FileTexts(const std::string& path)
{
    QuietLibraries();
    std::lock_guard lock(Exiv2Lock());
    try {
        return TextsOf(Exiv2::ImageFactory::open(path));
    } catch (...) {
        // Not an image exiv2 knows, or a broken one: no shot time.
        return std::nullopt;
    }
}

std::optional<FileTicks> FromExiv2File(const std::string& path)
{
    const std::optional<ExifTimeTexts> texts = Exiv2FileTexts(path);
    return texts ? FromTexts(*texts) : std::nullopt;
}

// The EXIF walk reads a few KiB where exiv2 parses every maker note; exiv2
// still reads what the walk does not know or cannot follow.
std::optional<ExifTimeTexts> ImageFileTexts(const std::string& path)
{
    // Non-blocking, so that a FIFO that took a photo's name answers at once;
    // neither it nor a device has a header to read.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return std::nullopt;
    }
    FileBytes bytes(fd);
    const std::optional<ExifTimeTexts> texts = FindExifTimes(bytes);
    close(fd);
    if (texts)
        return texts;
    return Exiv2FileTexts(path);
}

std::optional<FileTicks> FromImageFile(const std::string& path)
{
    const std::optional<ExifTimeTexts> texts = ImageFileTexts(path);
    return texts ? FromTexts(*texts) : std::nullopt;
}

}  // namespace

std::optional<FileTicks> ReadShotTime(const std::string& nativePath)
{
    if (IsVideoName(nativePath)) {
        QuietLibraries();
        return FromContainer(nativePath, false).shot;
    }
    return FromImageFile(nativePath);
}

std::optional<FileTicks> ReadImageFileShotTime(const std::string& nativePath)
{
    return FromImageFile(nativePath);
}

std::optional<ExifTimeTexts> ReadImageFileShotTexts(const std::string& nativePath)
{
    return ImageFileTexts(nativePath);
}

VideoFacts ReadVideoFacts(const std::string& nativePath)
{
    QuietLibraries();
    return FromContainer(nativePath, true);
}

std::optional<FileTicks> ReadImageShotTime(const unsigned char* data, std::size_t size)
{
    if (size == 0)
        return std::nullopt;
    MemoryBytes bytes(std::string_view(reinterpret_cast<const char*>(data), size));
    if (const std::optional<ExifTimeTexts> texts = FindExifTimes(bytes))
        return FromTexts(*texts);
    return ReadExiv2ImageShotTime(data, size);
}

std::optional<FileTicks> ReadExiv2ImageShotTime(const unsigned char* data, std::size_t size)
{
    QuietLibraries();
    if (size == 0)
        return std::nullopt;
    std::lock_guard lock(Exiv2Lock());
    try {
        return FromImage(Exiv2::ImageFactory::open(data, static_cast<ByteCount>(size)));
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<FileTicks> ReadExiv2ShotTime(const std::string& nativePath)
{
    return FromExiv2File(nativePath);
}
