#pragma once
// The preview's own texts: the one line that says why there is no picture,
// and the pieces of the line under it.

#include <QSize>
#include <QString>

namespace PreviewTexts {

QString Gone();
QString Unreadable();
QString Folder();
QString SpecialFile();
QString Empty();
QString Unnamable();
QString TooLarge();
QString BrokenImage();
QString BrokenPdf();
QString LockedPdf();
QString BrokenVideo();
QString BrokenRaw();
QString NotShown();

// Kept on one line: the numbers and their units never wrap apart.
QString FileSize(qint64 bytes);
QString PixelSize(QSize size);
QString Pages(int count);
QString Duration(qint64 seconds);
QString Shot(const QString& time);

}  // namespace PreviewTexts
