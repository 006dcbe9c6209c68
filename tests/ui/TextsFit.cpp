/*
 * Checks that every text-bearing control of a dialog is at least as wide as its text needs.
 * ExpectTextsFit walks all child widgets, skips anything but buttons, labels and group boxes or an
 * empty text, and compares NeededWidth with the width.
 */
#include "TextsFit.h"

#include "UiTest.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>

namespace {

QString WithoutMark(QString text)
{
    // Drops each ampersand followed by a character, so a mnemonic mark adds no width; a trailing
    // one stays.
    return text.remove(QRegularExpression(QStringLiteral("&(?=.)")));
}

// The width the control's text needs inside it, with the style's frame,
// margin or indicator.
int NeededWidth(QWidget* control)
{
    const QString text = WithoutMark(TextOfControl(control));
    const int advance = control->fontMetrics().horizontalAdvance(text);
    QStyle* style = control->style();
    // Push buttons: text advance plus the button margin plus a frame width on each side.
    if (qobject_cast<QPushButton*>(control))
        return advance + style->pixelMetric(QStyle::PM_ButtonMargin) + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // Other buttons and labels take their size hint, which counts the indicator.
    if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control))
        return control->sizeHint().width();
    // Group boxes fall through to the bare text advance.
    return advance;
}

}  // namespace

void ExpectTextsFit(CDialog& dialog)
{
    for (QWidget* control : WidgetOf(dialog)->findChildren<QWidget*>()) {
        const bool hasText = qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control) ||
                             qobject_cast<QGroupBox*>(control);
        if (!hasText || TextOfControl(control).isEmpty())
            continue;
        SCOPED_TRACE(TextOfControl(control).toStdString());
        EXPECT_LE(NeededWidth(control), control->width());
    }
}

