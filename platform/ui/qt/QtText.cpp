#include "QtText.h"

#include "TextForms.h"

QString ToQString(const CString& text)
{
    const std::string shown = DisplayUtf8(text.Bytes());
    return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

QString ToQString(const char8_t* utf8)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(utf8));
}

CString FromQString(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return CString::FromBytes(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}
