#pragma once
// What the preview shows of one file: a picture, the head of a text, or the
// icon of its type with the reason there is nothing else (its kind); and the facts for
// the line under it. Made on the decoding thread, so it holds no pixmap.

#include "PreviewFailure.h"

#include <QImage>
#include <QString>
#include <QStringList>

struct PreviewResult {
    QImage picture;         // already at most the size of the box asked for
    QString textHead;       // for a text file
    QString iconName;       // the theme's icon for its type, shown with reason
    QString genericIconName;
    PreviewFailure failure = PreviewFailure::None;  // when there is neither a picture nor a text
    // A file's own smaller picture, shown until the sharp one is decoded.
    bool preliminary = false;
    QStringList facts;      // size, last write, pixel size, pages, duration...

    bool HasPicture() const { return !picture.isNull(); }
    bool HasText() const { return !textHead.isNull(); }
    // The picture's size counted in bytes, for the cache's bound.
    qsizetype Cost() const { return picture.sizeInBytes() + textHead.size() * 2 + 256; }
};
