/*
 * Shows a camera RAW file through the thumbnail embedded in it. libraw opens the file and unpacks
 * the thumbnail, the sensor's pixel size is recorded as a fact, and the thumbnail is made in
 * memory. A JPEG thumbnail goes through the shared image reader with libraw's flip given as EXIF
 * orientation, and a bitmap one is fitted directly. A failed step or a null picture marks the
 * result BrokenRaw.
 */
#include "RawLoader.h"

#include "ImageLoader.h"
#include "PictureFit.h"
#include "PreviewFile.h"
#include "PreviewTexts.h"

#include <libraw/libraw.h>

#include <memory>

namespace {

// The deleter lets libraw free the thumbnail from dcraw_make_mem_thumb on every return path.
struct ThumbFree {
    void operator()(libraw_processed_image_t* image) const { LibRaw::dcraw_clear_mem(image); }
};

// libraw's flip in EXIF's numbering: 3 half a turn, 5 a quarter to the left,
// 6 a quarter to the right.
int ExifOrientation(int flip)
{
    switch (flip) {
    case 3:
        return 3;
    case 5:
        return 8;
    case 6:
        return 6;
    }
    // Any other flip, 0 included, counts as upright.
    return 1;
}

QImage FromBitmap(const libraw_processed_image_t& thumb, QSize box)
{
    // Only 8-bit, three-channel bitmaps are read. Any other kind gives a null picture, and so
    // BrokenRaw.
    if (thumb.colors != 3 || thumb.bits != 8)
        return {};
    const QImage view(thumb.data, thumb.width, thumb.height, thumb.width * 3, QImage::Format_RGB888);
    return FittedCopy(view, box);
}

}  // namespace

void LoadRaw(const PreviewFile& file, QSize box, PreviewResult& result)
{
    auto raw = std::make_unique<LibRaw>(LIBRAW_OPTIONS_NONE);
    if (raw->open_file(file.DescriptorPath().c_str()) != LIBRAW_SUCCESS || raw->unpack_thumb() != LIBRAW_SUCCESS) {
        result.failure = PreviewFailure::BrokenRaw;
        return;
    }
    result.facts << PreviewTexts::PixelSize(QSize(raw->imgdata.sizes.width, raw->imgdata.sizes.height));
    int error = 0;
    std::unique_ptr<libraw_processed_image_t, ThumbFree> thumb(raw->dcraw_make_mem_thumb(&error));
    if (!thumb) {
        result.failure = PreviewFailure::BrokenRaw;
        return;
    }
    // ReadImageData applies this only when the JPEG carries no transformation of its own.
    const int orientation = ExifOrientation(raw->imgdata.sizes.flip);
    if (thumb->type == LIBRAW_IMAGE_JPEG) {
        const QByteArray data(reinterpret_cast<const char*>(thumb->data), static_cast<qsizetype>(thumb->data_size));
        result.picture = ReadImageData(data, box, orientation, nullptr);
    } else {
        result.picture = FromBitmap(*thumb, box);
    }
    if (result.picture.isNull())
        result.failure = PreviewFailure::BrokenRaw;
}
