#pragma once
// The preview's own texts, from the resources: the one line that says why
// there is no picture, and the pieces of the line under it. For display only:
// nothing decides on them.

#include "PreviewFailure.h"

#include <QSize>
#include <QString>

#include <string>

namespace PreviewTexts {

// The one line that says why a file shows nothing; empty for None.
QString Reason(PreviewFailure failure);

// Kept on one line: the numbers and their units never wrap apart.
QString FileSize(qint64 bytes);
QString LastWrite(qint64 secondsSinceEpoch);
QString PixelSize(QSize size);
QString Pages(int count);
// "再生時間 1:02:03", or "再生時間 0:12" under an hour; to the nearest second.
QString Duration(qint64 microseconds);
// "撮影 2024/05/03 10:21:07 +09:00": the photo's own texts, the camera's
// clock with its offset where the photo has one; nothing for no readable date.
QString Shot(const std::string& dateTime, const std::string& offset);
// "撮影 2024/05/03 10:21:07" for a time without a clock of its own (a
// video's UTC creation time), in the machine's zone as the last write is.
QString Shot(qint64 secondsSinceEpoch);

}  // namespace PreviewTexts
