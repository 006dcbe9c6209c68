#include "VideoLoader.h"

#include "PictureFit.h"
#include "PreviewFile.h"
#include "PreviewTexts.h"

#include <libffmpegthumbnailer/videothumbnailerc.h>
extern "C" {
#include <libavutil/log.h>
}

#include <memory>

namespace {

struct ThumbnailerFree {
    void operator()(video_thumbnailer* thumbnailer) const { video_thumbnailer_destroy(thumbnailer); }
};
struct ImageDataFree {
    void operator()(image_data* data) const { video_thumbnailer_destroy_image_data(data); }
};

// The library's messages are for a terminal the program does not have.
void Quiet(ThumbnailerLogLevel, const char*) {}

}  // namespace

void LoadVideo(const PreviewFile& file, QSize box, PreviewResult& result)
{
    std::unique_ptr<video_thumbnailer, ThumbnailerFree> thumbnailer(video_thumbnailer_create());
    std::unique_ptr<image_data, ImageDataFree> data(video_thumbnailer_create_image_data());
    if (!thumbnailer || !data) {
        result.failure = PreviewFailure::BrokenVideo;
        return;
    }
    video_thumbnailer_set_log_callback(thumbnailer.get(), Quiet);
    av_log_set_level(AV_LOG_QUIET);
    thumbnailer->seek_percentage = 10;
    thumbnailer->thumbnail_image_type = Rgb;
    thumbnailer->maintain_aspect_ratio = 1;
    thumbnailer->overlay_film_strip = 0;
    // At its own size: the library would enlarge a small video to any size
    // asked for; the frame is fitted here, never past 100%.
    video_thumbnailer_set_size(thumbnailer.get(), 0, 0);
    if (video_thumbnailer_generate_thumbnail_to_buffer(thumbnailer.get(), file.DescriptorPath().c_str(), data.get()) != 0 ||
        !data->image_data_ptr || data->image_data_width <= 0 || data->image_data_height <= 0) {
        result.failure = PreviewFailure::BrokenVideo;
        return;
    }
    const QImage frame(data->image_data_ptr, data->image_data_width, data->image_data_height,
                       data->image_data_width * 3, QImage::Format_RGB888);
    result.picture = FittedCopy(frame, box);
}
