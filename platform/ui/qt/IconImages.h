#pragma once
// Icons from the resources as Qt images.

#include "Win32Types.h"

#include <QIcon>
#include <QPixmap>

// The icon at size x size logical pixels on a screen of the given device pixel
// ratio, drawn from the smallest picture of at least size x ratio pixels, so
// a scaled screen never shows a small picture blown up.
QPixmap IconPixmap(int iconId, int size, qreal devicePixelRatio);
QIcon IconOf(HICON icon);
