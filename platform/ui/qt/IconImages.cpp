/*
 * Turns resource icons into Qt icons, with one pixmap for each stored image.
 */
#include "IconImages.h"

#include "ResourceTypes.h"

QPixmap IconPixmap(int iconId, int size, qreal devicePixelRatio)
{
    // A null template gives an empty icon, and so an empty pixmap.
    const QIcon icon = IconOf(FindIconTemplate(iconId));
    if (icon.isNull())
        return {};
    return icon.pixmap(QSize(size, size), devicePixelRatio);
}

QIcon IconOf(HICON icon)
{
    QIcon result;
    if (!icon)
        return result;
    for (const IconImage& image : icon->images)
        result.addPixmap(QPixmap(image.xpm));
    return result;
}
