/*
 * A confirmed choice whose first path cannot be a file name closes as accepted, skipping
 * QFileDialog's checks. Other choices go through those checks.
 */
#include "FileOpenWindow.h"

#include "LinuxPaths.h"
#include "QtFileDialog.h"

FileOpenWindow::FileOpenWindow(QWidget* parent) : QFileDialog(parent) {}

void FileOpenWindow::accept()
{
    std::vector<std::string> paths;
    for (const QString& file : selectedFiles())
        paths.push_back(NativeBytes(file));
    if (!paths.empty() && CannotBeAFileName(paths.front())) {
        QDialog::accept();
        return;
    }
    QFileDialog::accept();
}
