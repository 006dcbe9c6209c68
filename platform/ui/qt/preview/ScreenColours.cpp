/*
 * Converts a picture tagged with a colour space other than sRGB into sRGB; a null, untagged or
 * sRGB picture comes back as it is.
 */
#include "ScreenColours.h"

#include <QColorSpace>

QImage InScreenColours(QImage picture)
{
    const QColorSpace space = picture.colorSpace();
    if (picture.isNull() || !space.isValid() || space == QColorSpace(QColorSpace::SRgb))
        return picture;
    picture.convertToColorSpace(QColorSpace(QColorSpace::SRgb));
    return picture;
}
