#pragma once
// Texts at the Qt edge. A text shows as DisplayUtf8 gives it, or where it is
// only shown (the list, a read-only field) as MarkedDisplayUtf8 gives it;
// what a person types comes back as UTF-8.

#include "CString.h"
#include "TextForms.h"

#include <QString>

QString ToQString(const CString& text, TextShown form = TextShown::AsTyped);
QString ToQString(const char8_t* utf8);
CString FromQString(const QString& text);
