/*
 * Runs each modal window in Qt's own nested loop and gets pickers from the real dialog's build and
 * read functions.
 */
#include "RealModalLoop.h"

#include "WindowSystem.h"

#include <QDialog>

int RealModalLoop::Run(QDialog& window, const ModalRun&, int)
{
    // Set up before exec, which blocks until the window closes.
    ActivateOnceRunning(window);
    return window.exec();
}

std::unique_ptr<QDialog> RealModalLoop::PickerWindowFor(const ModalRun&, const RealPicker& real, QWidget* parent)
{
    return real.build(parent);
}

std::vector<std::string> RealModalLoop::PickedPaths(QDialog& window, const RealPicker& real)
{
    return real.read(window);
}
