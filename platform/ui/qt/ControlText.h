#pragma once
// The text of any control kind the templates create.

#include "TextForms.h"

#include <QString>

class QWidget;

QString ControlText(const QWidget* widget);
void SetControlText(QWidget* widget, const QString& text);

// A read-only field shows names to be looked at, marked; a field a person
// types in shows exactly what was typed.
TextShown ShownFormOf(const QWidget* widget);
