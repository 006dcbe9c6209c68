#pragma once
// Texts at the Qt edge. A text shows as DisplayUtf8 gives it; what a person
// types comes back as UTF-8.

#include "CString.h"

#include <QString>

QString ToQString(const CString& text);
QString ToQString(const char8_t* utf8);
CString FromQString(const QString& text);
