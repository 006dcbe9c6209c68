#pragma once
// The size a picture is drawn at: fitted into a box, keeping its shape, never
// enlarged past its own size.

#include <QImage>
#include <QSize>

QSize FitWithin(QSize picture, QSize box);

// view fitted within box, in memory of its own: view may stand on a
// library's buffer, which is freed once the picture is made.
QImage FittedCopy(const QImage& view, QSize box);

// Whether a picture that size is refused before anything is allocated for it:
// a header may claim any size, and a decoder would reserve it all.
bool IsTooLarge(QSize picture);
