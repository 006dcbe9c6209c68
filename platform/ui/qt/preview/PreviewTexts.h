#pragma once
// The preview's own texts, from the resources: the one line that says why
// there is no picture, and the pieces of the line under it.

#include <QSize>
#include <QString>

namespace PreviewTexts {

QString Title();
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
QString LastWrite(qint64 secondsSinceEpoch);
QString PixelSize(QSize size);
QString Pages(int count);
// "再生時間 1:02:03", or "再生時間 0:12" under an hour; to the nearest second.
QString Duration(qint64 microseconds);
// "撮影 2024/05/03 10:21:07", in the machine's zone as the last write is.
QString Shot(qint64 secondsSinceEpoch);

}  // namespace PreviewTexts
