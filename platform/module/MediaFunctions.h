#pragma once
// What the media module gives the program: the readers and decoders that
// stand on large libraries (exiv2 and FFmpeg for shooting times and video
// facts; libheif, libraw, poppler and ffmpegthumbnailer for pictures). They
// live in a module of their own so that starting the program loads none of
// those libraries; most runs never open the preview.
//
// The module is built with the program from the same sources, so the table
// passes C++ types as they are; kMediaInterface refuses a module left by
// another build.

#include "ExifTimes.h"
#include "ShotTime.h"
#include "VideoFacts.h"

#include <optional>
#include <string>

class PreviewFile;
struct PreviewResult;
class QImage;
class QSize;

// Bump with any change to this table or to the types it passes.
inline constexpr int kMediaInterface = 1;

struct MediaFunctions {
    int interface;  // kMediaInterface of the build that made the module

    std::optional<FileTicks> (*readShotTime)(const std::string& nativePath);
    std::optional<ExifTimeTexts> (*readImageFileShotTexts)(const std::string& nativePath);
    VideoFacts (*readVideoFacts)(const std::string& nativePath);

    void (*loadHeif)(const PreviewFile& file, QSize box, PreviewResult& result);
    // A null picture where the file is no HEIF or holds no thumbnail item.
    QImage (*heifThumbnail)(const PreviewFile& file, QSize box);
    void (*loadRaw)(const PreviewFile& file, QSize box, PreviewResult& result);
    void (*loadPdf)(const PreviewFile& file, QSize box, PreviewResult& result);
    void (*loadVideo)(const PreviewFile& file, QSize box, PreviewResult& result);
};

// The name of the module's one exported function, which returns its table:
// extern "C" const MediaFunctions* SorabunMediaFunctions()
inline constexpr const char* kMediaEntry = "SorabunMediaFunctions";
// Found through the program's run path: beside the build's program, and
// ../lib/sorabun from the installed one.
inline constexpr const char* kMediaModuleName = "libsorabun-media.so";
