/*
 * Helpers shared by the pickers: a non-native Qt dialog with its title and size, paths turned into
 * file-system bytes through QFile's encoding, and a text checked against an existing folder.
 */
#include "QtFileDialog.h"

#include "PathMapping.h"
#include "QtText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void SetUpQtFileDialog(QFileDialog& dialog, const CString& title, int width, int height)
{
    dialog.setWindowTitle(ToQString(title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.resize(width, height);
}

std::string NativeBytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

std::optional<QString> ExistingFolder(const CString& text)
{
    const std::optional<std::string> native = NativePath(text);
    // A text with no native path, or an empty one, names no folder.
    if (!native || native->empty())
        return std::nullopt;
    const QFileInfo info(QFile::decodeName(QByteArray::fromStdString(*native)));
    if (!info.isDir())
        return std::nullopt;
    return QDir::cleanPath(info.absoluteFilePath());
}
