#pragma once
// Where the preview window stands: beside its owner, to the right where the
// work area has room, else to the left, else below. Rectangles are frames,
// title bar and borders included.

#include <QRect>

QRect PlaceBeside(const QRect& ownerFrame, const QRect& workArea, QSize frameSize);
