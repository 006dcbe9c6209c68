#include "DialogFont.h"

#include "QtText.h"

#include <QFontMetrics>
#include <QScreen>

namespace {

// The templates name the Windows Japanese gothics; fontconfig does not know
// them and would fall back to a face without Japanese glyphs.
QString FaceFor(const char8_t* templateFace)
{
    const QString face = ToQString(templateFace);
    if (face.contains(QStringLiteral("Ｐ")))
        return QStringLiteral("IPAPGothic");
    return QStringLiteral("IPAGothic");
}

}  // namespace

// The template's points at the screen's logical dpi. Qt scales a 200% screen
// by a device pixel ratio of 2 and keeps 96 logical dpi, but where it rounds
// the ratio (QT_SCALE_FACTOR_ROUNDING_POLICY) the rest of the scale is in the
// dpi: 125% can be a ratio of 1 at 120 dpi.
QFont DialogFont(const DialogTemplate& tmpl, const QScreen* screen)
{
    const int dpi = screen ? qRound(screen->logicalDotsPerInchY()) : 96;
    QFont font(FaceFor(tmpl.fontFace));
    font.setPixelSize(FontPixelSize(tmpl.fontPoints, dpi));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

BaseUnits MeasureBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return BaseUnitsFromMetrics(width, metrics.height());
}
