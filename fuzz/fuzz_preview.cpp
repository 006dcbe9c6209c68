// A file's bytes, whatever they are, through the preview's way from bytes to
// what it shows: the type by name and bytes, then Qt's image readers,
// libheif, libraw, poppler, ffmpegthumbnailer or the text head, and the
// headers' shooting and playing times (exiv2, libavformat). Whatever the bytes,
// the answer is a picture no larger than the area, a text head, or one line
// saying why there is neither.
//
// Input: one byte choosing the file's name (its extension), then the bytes.

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "PreviewProbe.h"

#include <QCoreApplication>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

const char* const kNames[] = {"a.jpg", "a.png", "a.gif", "a.bmp", "a.webp", "a.tiff", "a.heic",
                              "a.avif", "a.pdf", "a.mp4", "a.txt", "a.bin", "a.dng", "a.mkv"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The image readers' plug-ins are found through the application object.
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::string name = kNames[input.Byte() % (sizeof kNames / sizeof kNames[0])];
    const QSize box(160, 120);
    const LoadedPreview shown = LoadPreviewBytes(std::string(input.Rest()), name, box);

    const bool picture = !shown.picture.isNull();
    const bool text = !shown.text.isNull();
    const bool reason = !shown.reason.isEmpty();
    FUZZ_REQUIRE(picture + text + reason == 1, "exactly one of a picture, a text head or a reason");
    if (picture)
        FUZZ_REQUIRE(shown.picture.width() <= box.width() && shown.picture.height() <= box.height(),
                     "the picture fits the area");
    if (text)
        FUZZ_REQUIRE(shown.text.size() <= 4096, "only the head of a text");
    return 0;
}
