#pragma once
// Phone photos, HEIC/HEIF/AVIF, through libheif, which turns them upright by
// their own transforms.

#include "PreviewResult.h"

class PreviewFile;

void LoadHeif(const PreviewFile& file, QSize box, PreviewResult& result);
