#pragma once
// Qt's file dialog as the file-open dialog. Internal to the framework.
//
// Qt keeps the dialog open without a word when a typed name is longer than
// the file system allows; here every confirmed choice comes back, so that the
// program can say what is wrong with it.

#include <QFileDialog>

class FileOpenWindow : public QFileDialog {
public:
    explicit FileOpenWindow(QWidget* parent);

    void accept() override;
};
