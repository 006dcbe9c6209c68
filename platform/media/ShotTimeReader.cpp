#include "ShotTimeReader.h"

#include <exiv2/exiv2.hpp>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/log.h>
}

#include <algorithm>
#include <array>
#include <cctype>
#include <mutex>
#include <string_view>

namespace {

// Both libraries report every odd file on standard error; a folder of
// photos holds plenty of those, and a file that cannot be read is no
// message to anyone here.
void QuietLibraries()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize();
        Exiv2::enableBMFF(true);
        av_log_set_level(AV_LOG_QUIET);
    });
}

std::string TagText(const Exiv2::ExifData& exif, std::uint16_t tag)
{
    const auto found = exif.findKey(Exiv2::ExifKey(tag, "Photo"));
    if (found == exif.end())
        return {};
    return found->toString();
}

std::optional<FileTicks> FromImage(Exiv2::Image::AutoPtr image)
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
    return ExifShotTime(TagText(exif, kDateTimeOriginal), TagText(exif, kSubSecTimeOriginal),
                        TagText(exif, kOffsetTimeOriginal));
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

std::optional<FileTicks> FromContainer(const std::string& path)
{
    AVFormatContext* context = nullptr;
    // Without the prefix a name such as "http:x.mp4" would be taken for a URL.
    const std::string url = "file:" + path;
    if (avformat_open_input(&context, url.c_str(), nullptr, nullptr) != 0)
        return std::nullopt;
    std::optional<FileTicks> time;
    if (const AVDictionaryEntry* entry = av_dict_get(context->metadata, "creation_time", nullptr, 0))
        time = IsoCreationTime(entry->value);
    avformat_close_input(&context);
    return time;
}

std::optional<FileTicks> FromImageFile(const std::string& path)
{
    try {
        return FromImage(Exiv2::ImageFactory::open(path));
    } catch (...) {
        // Not an image exiv2 knows, or a broken one: no shot time.
        return std::nullopt;
    }
}

}  // namespace

std::optional<FileTicks> ReadShotTime(const std::string& nativePath)
{
    QuietLibraries();
    if (IsVideoName(nativePath))
        return FromContainer(nativePath);
    return FromImageFile(nativePath);
}

std::optional<FileTicks> ReadImageShotTime(const unsigned char* data, std::size_t size)
{
    QuietLibraries();
    if (size == 0)
        return std::nullopt;
    try {
        return FromImage(Exiv2::ImageFactory::open(data, static_cast<long>(size)));
    } catch (...) {
        return std::nullopt;
    }
}
