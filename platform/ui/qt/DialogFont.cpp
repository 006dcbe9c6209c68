#include "DialogFont.h"

#include "QtText.h"

#include <QFontMetrics>
#include <QtMath>
#include <QScreen>

#include <algorithm>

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

// Smaller than this on the screen itself, Japanese text cannot be read at
// all; at 250% that is 4 pixels of the window's own.
constexpr qreal kSmallestDevicePixels = 10;

int SmallestPixels(const QScreen* screen)
{
    return std::max(1, qCeil(kSmallestDevicePixels / screen->devicePixelRatio()));
}

int Scaled(int units, int pixels, int fullPixels)
{
    return (units * pixels + fullPixels - 1) / fullPixels;
}

QSize DialogSize(const DialogTemplate& tmpl, const QFont& font, BaseUnits units, const DialogChrome& chrome)
{
    // A menu bar is one line of the font and the style's margins.
    const int menu = chrome.menuBar ? QFontMetrics(font).height() + 8 : 0;
    return QSize(DialogUnitsToPixelsX(tmpl.cx, units), DialogUnitsToPixelsY(tmpl.cy, units) + menu) + chrome.frame;
}

}  // namespace

// A smaller font's units are the template font's scaled by the pixel sizes,
// not measured from its own letters: the Latin letters of a small font shrink
// faster than its Japanese ones, which are as wide as the font is high, and
// a check box's mark keeps its size whatever the font. Across, the template
// font's units stay wherever the window is narrow enough for them (screens
// run out of height first), so every text keeps the room it has at the
// template's size.
FittedDialogFont FitDialogFont(const DialogTemplate& tmpl, const QScreen* screen, const DialogChrome& chrome)
{
    const QFont full = DialogFont(tmpl, screen);
    const BaseUnits fullUnits = MeasureBaseUnits(full);
    FittedDialogFont fitted{full, fullUnits};
    if (!screen || full.pixelSize() <= 0)
        return fitted;
    const QSize area = screen->availableGeometry().size();
    for (int pixels = full.pixelSize(); pixels >= SmallestPixels(screen); --pixels) {
        fitted.font.setPixelSize(pixels);
        fitted.units.y = Scaled(fullUnits.y, pixels, full.pixelSize());
        fitted.units.x = fullUnits.x;
        if (DialogSize(tmpl, fitted.font, fitted.units, chrome).width() > area.width())
            fitted.units.x = Scaled(fullUnits.x, pixels, full.pixelSize());
        const QSize needed = DialogSize(tmpl, fitted.font, fitted.units, chrome);
        if (needed.width() <= area.width() && needed.height() <= area.height())
            break;
    }
    return fitted;
}

BaseUnits MeasureBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return BaseUnitsFromMetrics(width, metrics.height());
}
