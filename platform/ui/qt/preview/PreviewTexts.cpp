#include "PreviewTexts.h"

namespace PreviewTexts {

QString Gone() { return QStringLiteral("ファイルが見つかりません"); }
QString Unreadable() { return QStringLiteral("ファイルを読めません"); }
QString Folder() { return QStringLiteral("フォルダーです"); }
QString SpecialFile() { return QStringLiteral("通常のファイルではないため開きません"); }
QString Empty() { return QStringLiteral("空のファイルです"); }
QString Unnamable() { return QStringLiteral("この名前のファイルは開けません"); }
QString TooLarge() { return QStringLiteral("画像が大きすぎるため表示しません"); }
QString BrokenImage() { return QStringLiteral("画像を読み取れません"); }
QString BrokenPdf() { return QStringLiteral("PDF を読み取れません"); }
QString LockedPdf() { return QStringLiteral("パスワードで保護された PDF です"); }
QString BrokenVideo() { return QStringLiteral("動画からコマを取り出せません"); }
QString BrokenRaw() { return QStringLiteral("RAW ファイルにプレビュー画像がありません"); }
QString NotShown() { return QStringLiteral("この種類のファイルはプレビューできません"); }

QString FileSize(qint64 bytes)
{
    if (bytes < 1024)
        return QStringLiteral("%1\u00A0バイト").arg(bytes);
    if (bytes < 1024 * 1024)
        return QStringLiteral("%1\u00A0KB").arg(static_cast<double>(bytes) / 1024.0, 0, 'f', 1);
    if (bytes < 1024LL * 1024 * 1024)
        return QStringLiteral("%1\u00A0MB").arg(static_cast<double>(bytes) / (1024.0 * 1024.0), 0, 'f', 1);
    return QStringLiteral("%1\u00A0GB").arg(static_cast<double>(bytes) / (1024.0 * 1024.0 * 1024.0), 0, 'f', 2);
}

QString PixelSize(QSize size)
{
    return QStringLiteral("%1\u00A0×\u00A0%2").arg(size.width()).arg(size.height());
}

QString Pages(int count) { return QStringLiteral("%1 ページ").arg(count); }

QString Duration(qint64 seconds)
{
    const qint64 h = seconds / 3600;
    const qint64 m = (seconds / 60) % 60;
    const qint64 s = seconds % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

QString Shot(const QString& time) { return QStringLiteral("撮影 %1").arg(time); }

}  // namespace PreviewTexts
