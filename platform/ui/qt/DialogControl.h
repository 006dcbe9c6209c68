#pragma once
// One control of a running dialog: its template and the widget built from it.
// Internal to the framework.

#include "ResourceTypes.h"

class QWidget;

struct DialogControl {
    const ControlTemplate* tmpl;
    QWidget* widget;
};

inline bool IsDefaultPushButton(const ControlTemplate& control)
{
    return control.kind == ControlKind::PushButton && (control.style & 0xF) == BS_DEFPUSHBUTTON;
}
