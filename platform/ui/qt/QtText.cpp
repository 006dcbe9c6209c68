#include "QtText.h"

#include "TextForms.h"

#include <QStringDecoder>

QString ToQString(const CString& text, TextShown form)
{
    const std::string shown = form == TextShown::Marked ? MarkedDisplayUtf8(text.Bytes(), text.Lean())
                                                        : DisplayUtf8(text.Bytes(), text.Lean());
    // QString::fromUtf8 drops a leading U+FEFF as a byte-order mark; in a
    // name it is a character, and the field must give it back.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(shown.data(), static_cast<qsizetype>(shown.size())));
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
