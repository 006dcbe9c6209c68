/*
 * Builds the preview's display strings: the reason line for each failure, taken from the resource
 * strings, and the pieces of the facts line. Those pieces are size, last write, pixel size, page
 * count, playing time and shot time. Each number is joined to its unit by a no-break space so they
 * never wrap apart.
 */
#include "PreviewTexts.h"

#include "PreviewStrings.h"
#include "QtText.h"
#include "ShotTime.h"

#include <QDateTime>

namespace PreviewTexts {

QString Reason(PreviewFailure failure)
{
    switch (failure) {
    case PreviewFailure::None:
        return {};
    case PreviewFailure::Gone:
        return ToQString(kPreviewGone);
    case PreviewFailure::Unreadable:
        return ToQString(kPreviewUnreadable);
    case PreviewFailure::Folder:
        return ToQString(kPreviewFolder);
    case PreviewFailure::SpecialFile:
        return ToQString(kPreviewSpecialFile);
    case PreviewFailure::Empty:
        return ToQString(kPreviewEmpty);
    case PreviewFailure::Unnamable:
        return ToQString(kPreviewUnnamable);
    case PreviewFailure::TooLarge:
        return ToQString(kPreviewTooLarge);
    case PreviewFailure::BrokenImage:
        return ToQString(kPreviewBrokenImage);
    case PreviewFailure::BrokenPdf:
        return ToQString(kPreviewBrokenPdf);
    case PreviewFailure::LockedPdf:
        return ToQString(kPreviewLockedPdf);
    case PreviewFailure::BrokenVideo:
        return ToQString(kPreviewBrokenVideo);
    case PreviewFailure::BrokenRaw:
        return ToQString(kPreviewBrokenRaw);
    case PreviewFailure::NotShown:
        return ToQString(kPreviewNotShown);
    case PreviewFailure::NoDecoder:
        return ToQString(kPreviewNoDecoder);
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an integer.
    return {};
}

// Steps in powers of 1024: a whole count below 1024 bytes, then KB and MB to one decimal and GB to
// two. For example, 1536 bytes gives 1.5 KB and 5,000,000 gives 4.8 MB.
QString FileSize(qint64 bytes)
{
    if (bytes < 1024)
        return QStringLiteral("%1\u00A0%2").arg(bytes).arg(ToQString(kPreviewBytes));
    if (bytes < 1024 * 1024)
        return QStringLiteral("%1\u00A0KB").arg(static_cast<double>(bytes) / 1024.0, 0, 'f', 1);
    if (bytes < 1024LL * 1024 * 1024)
        return QStringLiteral("%1\u00A0MB").arg(static_cast<double>(bytes) / (1024.0 * 1024.0), 0, 'f', 1);
    return QStringLiteral("%1\u00A0GB").arg(static_cast<double>(bytes) / (1024.0 * 1024.0 * 1024.0), 0, 'f', 2);
}

QString LastWrite(qint64 secondsSinceEpoch)
{
    // fromSecsSinceEpoch gives local time, so this shows the machine's wall clock to the minute.
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).toString(QStringLiteral("yyyy/MM/dd HH:mm"));
}

QString PixelSize(QSize size)
{
    return QStringLiteral("%1\u00A0×\u00A0%2").arg(size.width()).arg(size.height());
}

QString Pages(int count) { return QStringLiteral("%1 %2").arg(count).arg(ToQString(kPreviewPages)); }

QString Duration(qint64 microseconds)
{
    // Adding half a million microseconds rounds to the nearest second. For example, 3,723,600,000
    // µs gives 3724 s, so h is 1, m is 2 and s is 4, shown as 1:02:04. Under an hour the minutes
    // have no leading zero, as in 0:12.
    const qint64 seconds = (microseconds + 500'000) / 1'000'000;
    const qint64 h = seconds / 3600;
    const qint64 m = (seconds / 60) % 60;
    const qint64 s = seconds % 60;
    const QString time = h > 0 ? QStringLiteral("%1:%2:%3")
                                     .arg(h)
                                     .arg(m, 2, 10, QLatin1Char('0'))
                                     .arg(s, 2, 10, QLatin1Char('0'))
                               : QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1\u00A0%2").arg(ToQString(kPreviewPlayingTime), time);
}

QString Shot(const std::string& dateTime, const std::string& offset)
{
    const std::optional<std::string> clock = CameraClockText(dateTime, offset);
    // An empty result makes AddHeaderFacts leave the shot fact out.
    if (!clock)
        return {};
    return QStringLiteral("%1\u00A0%2").arg(ToQString(kPreviewShot), QString::fromStdString(*clock));
}

QString Shot(qint64 secondsSinceEpoch)
{
    const QString time =
        QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    return QStringLiteral("%1\u00A0%2").arg(ToQString(kPreviewShot), time);
}

}  // namespace PreviewTexts
