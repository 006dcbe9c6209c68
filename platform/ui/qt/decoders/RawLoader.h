#pragma once
// Camera RAW files through the preview the camera embedded in them (libraw);
// nothing is demosaiced.

#include "PreviewResult.h"

class PreviewFile;

void LoadRaw(const PreviewFile& file, QSize box, PreviewResult& result);
