#pragma once
// A dialog's font and the dialog units it gives. Internal to the framework.

#include "DialogUnits.h"
#include "ResourceTypes.h"

#include <QFont>
#include <QSize>

class QScreen;

// The template's face and points on the screen the dialog opens on.
QFont DialogFont(const DialogTemplate& tmpl, const QScreen* screen);

// The template's font, or a smaller one where the dialog would not fit on
// the screen's area at the template's size (a 1920 x 1080 screen at 200% is
// 960 x 540): the largest size at which the dialog, with chrome (its menu bar
// and the window manager's frame) around it, fits; with the dialog units the
// window is laid out in.
struct DialogChrome {
    bool menuBar = false;
    QSize frame;  // what the frame adds, as well as it is known
};
struct FittedDialogFont {
    QFont font;
    BaseUnits units;
};
FittedDialogFont FitDialogFont(const DialogTemplate& tmpl, const QScreen* screen, const DialogChrome& chrome);

// The base units of a font, from the width of the Latin letters and its line
// height, as the dialog units of its dialog are measured.
BaseUnits MeasureBaseUnits(const QFont& font);
