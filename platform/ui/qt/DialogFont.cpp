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

namespace {

// Smaller than this, Japanese text cannot be read at all.
constexpr int kSmallestPixels = 8;

QSize DialogSize(const DialogTemplate& tmpl, const QFont& font, const DialogChrome& chrome)
{
    const BaseUnits units = MeasureBaseUnits(font);
    // A menu bar is one line of the font and the style's margins.
    const int menu = chrome.menuBar ? QFontMetrics(font).height() + 8 : 0;
    return QSize(DialogUnitsToPixelsX(tmpl.cx, units), DialogUnitsToPixelsY(tmpl.cy, units) + menu) + chrome.frame;
}

}  // namespace

QFont FittingDialogFont(const DialogTemplate& tmpl, const QScreen* screen, const DialogChrome& chrome)
{
    QFont font = DialogFont(tmpl, screen);
    if (!screen)
        return font;
    const QSize area = screen->availableGeometry().size();
    for (int pixels = font.pixelSize(); pixels > kSmallestPixels; --pixels) {
        const QSize needed = DialogSize(tmpl, font, chrome);
        if (needed.width() <= area.width() && needed.height() <= area.height())
            break;
        font.setPixelSize(pixels - 1);
    }
    return font;
}

BaseUnits MeasureBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return BaseUnitsFromMetrics(width, metrics.height());
}
