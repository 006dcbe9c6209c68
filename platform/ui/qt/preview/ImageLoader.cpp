/*
 * Decodes pictures through QImageReader at the size they will be shown. Read fits the stored size
 * into the box, transposing the box for pictures the reader turns sideways, and converts the
 * result to the screen's colours. LoadImage reads a device and reports the full size, or marks the
 * result too large or broken. ReadImageData reads bytes and applies a given EXIF orientation only
 * when the data carries no transformation of its own.
 */
#include "ImageLoader.h"

#include "PictureFit.h"
#include "PreviewTexts.h"
#include "ScreenColours.h"

#include <QBuffer>
#include <QImageReader>
#include <QTransform>

namespace {

bool TurnsSideways(QImageIOHandler::Transformations transform)
{
    // Qt's Rotate270 includes this bit, so both quarter turns count as sideways.
    return transform & QImageIOHandler::TransformationRotate90;
}

// Decodes at the size shown: a JPEG's decoder then scales while it decodes,
// several times faster than decoding the whole picture. The stored picture is
// turned afterwards, so a sideways one is fitted into the transposed box.
QImage Read(QImageReader& reader, QSize box, QSize* fullSize)
{
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!stored.isValid())
        return {};
    const bool sideways = TurnsSideways(reader.transformation());
    // The full size is given even when the picture is then refused as too large, so callers can
    // still report it.
    if (fullSize)
        *fullSize = sideways ? stored.transposed() : stored;
    if (IsTooLarge(stored))
        return {};
    // For example, a stored 4000x3000 picture with a 400x300 box is fitted into 300x400 when the
    // reader will turn it a quarter.
    const QSize target = FitWithin(stored, sideways ? box.transposed() : box);
    if (target != stored)
        reader.setScaledSize(target);
    return InScreenColours(reader.read());
}

// Rotations in EXIF's numbering, for pictures whose data carries none.
QImage Oriented(const QImage& image, int orientation)
{
    switch (orientation) {
    case 3:
        return image.transformed(QTransform().rotate(180));
    case 6:
        return image.transformed(QTransform().rotate(90));
    case 8:
        return image.transformed(QTransform().rotate(270));
    }
    return image;
}

}  // namespace

void LoadImage(QIODevice& device, QSize box, PreviewResult& result)
{
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    QSize fullSize;
    const QImage picture = Read(reader, box, &fullSize);
    if (fullSize.isValid())
        result.facts << PreviewTexts::PixelSize(fullSize);
    if (fullSize.isValid() && IsTooLarge(fullSize)) {
        result.failure = PreviewFailure::TooLarge;
        return;
    }
    if (picture.isNull()) {
        result.failure = PreviewFailure::BrokenImage;
        return;
    }
    result.picture = picture;
}

QImage ReadImageData(const QByteArray& data, QSize box, int orientation, QSize* fullSize)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const bool carries = reader.transformation() != QImageIOHandler::TransformationNone;
    // When the data carries a transform, Read transposes by itself. Otherwise orientation 6 or 8
    // transposes the box here, and Oriented turns the picture afterwards.
    const bool sideways = !carries && (orientation == 6 || orientation == 8);
    QSize stored;
    QImage picture = Read(reader, sideways ? box.transposed() : box, &stored);
    if (fullSize)
        *fullSize = sideways ? stored.transposed() : stored;
    return carries ? picture : Oriented(picture, orientation);
}
