#pragma once
// The first page of a PDF through poppler.

#include "PreviewResult.h"

class PreviewFile;

void LoadPdf(const PreviewFile& file, QSize box, PreviewResult& result);
