#pragma once
// One frame of a video, from about a tenth of the way in, through
// ffmpegthumbnailer.

#include "PreviewResult.h"

class PreviewFile;

void LoadVideo(const PreviewFile& file, QSize box, PreviewResult& result);
