/*
 * Loads the primary image of a HEIF file through libheif. The file is read into a context, and its
 * primary handle gives the full size, which is recorded as a fact. Pictures judged too large are
 * refused before decoding; the rest are decoded to interleaved RGBA and fitted into the box.
 * Failures set a reason text, not a failure code. The three deleters tie libheif's context, handle
 * and image to unique_ptr, so each is released on every return.
 */
#include "HeifLoader.h"

#include "PictureFit.h"
#include "PreviewFile.h"
#include "PreviewTexts.h"

#include <libheif/heif.h>

#include <memory>

namespace {

struct ContextFree {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HandleRelease {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct ImageRelease {
    void operator()(heif_image* image) const { heif_image_release(image); }
};

QImage Decode(heif_image_handle* handle, QSize box)
{
    heif_image* decoded = nullptr;
    heif_error error = heif_decode_image(handle, &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr);
    // Ownership is taken before the error check, so an image returned alongside an error is still
    // released.
    std::unique_ptr<heif_image, ImageRelease> image(decoded);
    if (error.code != heif_error_Ok || !image)
        return {};
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    int stride = 0;
    const uint8_t* pixels = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (!pixels || width <= 0 || height <= 0)
        return {};
    // The view borrows libheif's plane with libheif's stride. scaled makes a new image before the
    // plane is released along with image.
    const QImage view(pixels, width, height, stride, QImage::Format_RGBA8888);
    const QSize target = FitWithin(view.size(), box);
    // RGB32 has no alpha channel, so the result is an opaque picture.
    return view.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

void LoadHeif(const PreviewFile& file, QSize box, PreviewResult& result)
{
    std::unique_ptr<heif_context, ContextFree> context(heif_context_alloc());
    heif_image_handle* primary = nullptr;
    if (heif_context_read_from_file(context.get(), file.DescriptorPath().c_str(), nullptr).code != heif_error_Ok ||
        heif_context_get_primary_image_handle(context.get(), &primary).code != heif_error_Ok) {
        result.reason = PreviewTexts::BrokenImage();
        return;
    }
    std::unique_ptr<heif_image_handle, HandleRelease> handle(primary);
    const QSize full(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()));
    result.facts << PreviewTexts::PixelSize(full);
    // The size is checked before decoding, so an oversized picture is never decoded, yet its pixel
    // size is still reported.
    if (IsTooLarge(full)) {
        result.reason = PreviewTexts::TooLarge();
        return;
    }
    result.picture = Decode(handle.get(), box);
    if (result.picture.isNull())
        result.reason = PreviewTexts::BrokenImage();
}
