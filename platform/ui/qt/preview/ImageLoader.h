#pragma once
// Pictures through Qt's image readers (JPEG, PNG, GIF, BMP, WebP, TIFF and
// what else the installed plug-ins read), decoded at the size shown and
// turned upright by their EXIF orientation.

#include "PreviewResult.h"

#include <QSize>

class QIODevice;

// Fills result's picture and pixel size, or its reason.
void LoadImage(QIODevice& device, QSize box, PreviewResult& result);
// A picture already in memory, in a format Qt reads (a camera's embedded
// JPEG); orientation is the EXIF value to apply when the data carries none.
QImage ReadImageData(const QByteArray& data, QSize box, int orientation, QSize* fullSize);
