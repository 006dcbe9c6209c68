/*
 * Previews HEIF files through libheif. IsHeif checks the first 12 bytes, and Open reads a file's
 * structure and its primary image handle. LoadHeif or HeifThumbnail then decode either the primary
 * image or its first thumbnail through Decode. Decode converts to interleaved RGBA, scales into
 * the box, tags the result with the file's colour space and converts it to screen colours. libheif
 * objects are held in unique_ptrs with the deleters below, so every early return releases them.
 */
#include "HeifLoader.h"

#include "ByteSource.h"
#include "PictureFit.h"
#include "PreviewFile.h"
#include "PreviewTexts.h"
#include "ScreenColours.h"

#include <libheif/heif.h>

#include <QColorSpace>

#include <memory>
#include <optional>
#include <string_view>

namespace {

// Deleters that hand each libheif object back to its own release function.
struct ContextFree {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HandleRelease {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct ImageRelease {
    void operator()(heif_image* image) const { heif_image_release(image); }
};

// An ICC profile as the file stores it; else the primaries its nclx
// colour box names where they are Display P3, as phones write it; else sRGB, libheif's own default.
QColorSpace ColourSpaceOf(heif_image_handle* handle)
{
    const heif_color_profile_type type = heif_image_handle_get_color_profile_type(handle);
    // Both ICC profile kinds are read as raw bytes; an empty or unreadable profile gives an empty
    // QColorSpace rather than falling through to nclx.
    if (type == heif_color_profile_type_prof || type == heif_color_profile_type_rICC) {
        QByteArray icc(static_cast<qsizetype>(heif_image_handle_get_raw_color_profile_size(handle)), Qt::Uninitialized);
        if (!icc.isEmpty() && heif_image_handle_get_raw_color_profile(handle, icc.data()).code == heif_error_Ok)
            return QColorSpace::fromIccProfile(icc);
        return {};
    }
    heif_color_profile_nclx* nclx = nullptr;
    // A handle with no nclx profile, or one libheif cannot give, gets the empty colour space.
    if (heif_image_handle_get_nclx_color_profile(handle, &nclx).code != heif_error_Ok || !nclx)
        return {};
    const heif_color_primaries primaries = nclx->color_primaries;
    // The primaries are copied out before the profile is freed.
    heif_nclx_color_profile_free(nclx);
    if (primaries == heif_color_primaries_SMPTE_EG_432_1)
        return QColorSpace(QColorSpace::DisplayP3);
    return {};
}

QImage Decode(heif_image_handle* handle, QSize box)
{
    heif_image* decoded = nullptr;
    // Asks libheif for 8-bit RGBA in one interleaved plane, whatever the file stores.
    heif_error error = heif_decode_image(handle, &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr);
    // The image is owned right away, so it is released on every return, including a decode error
    // that still set it.
    std::unique_ptr<heif_image, ImageRelease> image(decoded);
    if (error.code != heif_error_Ok || !image)
        return {};
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    int stride = 0;
    const uint8_t* pixels = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (!pixels || width <= 0 || height <= 0)
        return {};
    // view wraps libheif's buffer without copying; scaled makes its own pixels before image is
    // released at the end of the function.
    const QImage view(pixels, width, height, stride, QImage::Format_RGBA8888);
    const QSize target = FitWithin(view.size(), box);
    // FitWithin has already fixed the aspect, so the scaling need not keep it; RGB32 keeps no
    // alpha.
    QImage picture =
        view.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    // The colour space comes from the handle passed in, which for a thumbnail is the thumbnail's
    // own.
    picture.setColorSpace(ColourSpaceOf(handle));
    return InScreenColours(std::move(picture));
}

struct Opened {
    std::unique_ptr<heif_context, ContextFree> context;
    std::unique_ptr<heif_image_handle, HandleRelease> primary;
};

// Reads the file's boxes, not its pixels.
std::optional<Opened> Open(const PreviewFile& file)
{
    // The context is owned at once, so a failed read frees it.
    Opened opened{std::unique_ptr<heif_context, ContextFree>(heif_context_alloc()), nullptr};
    heif_image_handle* primary = nullptr;
    // Either a failed read or a missing primary image yields nullopt.
    if (heif_context_read_from_file(opened.context.get(), file.DescriptorPath().c_str(), nullptr).code !=
            heif_error_Ok ||
        heif_context_get_primary_image_handle(opened.context.get(), &primary).code != heif_error_Ok)
        return std::nullopt;
    // The handle is owned only once libheif has handed it over.
    opened.primary.reset(primary);
    return opened;
}

}  // namespace

bool IsHeif(ByteSource& bytes)
{
    // A file shorter than 12 bytes is not HEIF. Only files libheif says it can decode count, not
    // ones it recognises but cannot.
    const std::string_view head = bytes.Read(0, 12);
    return head.size() == 12 &&
           heif_check_filetype(reinterpret_cast<const uint8_t*>(head.data()), static_cast<int>(head.size())) ==
               heif_filetype_yes_supported;
}

void LoadHeif(const PreviewFile& file, QSize box, PreviewResult& result)
{
    const std::optional<Opened> opened = Open(file);
    if (!opened) {
        result.failure = PreviewFailure::BrokenImage;
        return;
    }
    heif_image_handle* handle = opened->primary.get();
    // The size comes from the handle before any pixels are decoded, so a too large picture is
    // refused without decoding while its size still goes into facts.
    const QSize full(heif_image_handle_get_width(handle), heif_image_handle_get_height(handle));
    result.facts << PreviewTexts::PixelSize(full);
    if (IsTooLarge(full)) {
        result.failure = PreviewFailure::TooLarge;
        return;
    }
    // A decode that fails in any way leaves a null picture, reported as broken.
    result.picture = Decode(handle, box);
    if (result.picture.isNull())
        result.failure = PreviewFailure::BrokenImage;
}

QImage HeifThumbnail(const PreviewFile& file, QSize box)
{
    const std::optional<Opened> opened = Open(file);
    // Only the first thumbnail is used.
    if (!opened || heif_image_handle_get_number_of_thumbnails(opened->primary.get()) < 1)
        return {};
    heif_item_id id = 0;
    if (heif_image_handle_get_list_of_thumbnail_IDs(opened->primary.get(), &id, 1) != 1)
        return {};
    heif_image_handle* thumbnail = nullptr;
    if (heif_image_handle_get_thumbnail(opened->primary.get(), id, &thumbnail).code != heif_error_Ok)
        return {};
    std::unique_ptr<heif_image_handle, HandleRelease> handle(thumbnail);
    const QSize size(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()));
    // An empty or too large thumbnail returns an empty image rather than a failure.
    if (size.isEmpty() || IsTooLarge(size))
        return {};
    return Decode(handle.get(), box);
}
