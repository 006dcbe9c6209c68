#pragma once
// The size a picture is drawn at: fitted into a box, keeping its shape, never
// enlarged past its own size.

#include <QSize>

QSize FitWithin(QSize picture, QSize box);

// Whether a picture that size is refused before anything is allocated for it:
// a header may claim any size, and a decoder would reserve it all.
bool IsTooLarge(QSize picture);
