#include "PictureFit.h"

#include <algorithm>

namespace {

// 64 megapixels is more than any camera here makes, and 256 MB at 4 bytes.
constexpr qint64 kMostPixels = 64LL * 1024 * 1024;
constexpr int kLongestSide = 32768;

}  // namespace

QSize FitWithin(QSize picture, QSize box)
{
    if (picture.isEmpty() || box.isEmpty())
        return {};
    if (picture.width() <= box.width() && picture.height() <= box.height())
        return picture;
    return picture.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage FittedCopy(const QImage& view, QSize box)
{
    const QSize fitted = FitWithin(view.size(), box);
    // Asked for the size it has, scaled() hands back view itself, still on
    // the library's buffer.
    if (fitted == view.size())
        return view.copy();
    return view.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool IsTooLarge(QSize picture)
{
    if (picture.width() > kLongestSide || picture.height() > kLongestSide)
        return true;
    return static_cast<qint64>(std::max(picture.width(), 0)) * std::max(picture.height(), 0) > kMostPixels;
}
