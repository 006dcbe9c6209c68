#pragma once
// A dialog's font and the dialog units it gives. Internal to the framework.

#include "DialogUnits.h"
#include "ResourceTypes.h"

#include <QFont>

class QScreen;

// The template's face and points on the screen the dialog opens on.
QFont DialogFont(const DialogTemplate& tmpl, const QScreen* screen);

// The base units of a font, from the width of the Latin letters and its line
// height, as the dialog units of its dialog are measured.
BaseUnits MeasureBaseUnits(const QFont& font);
