#pragma once
// How every modal window runs. The program runs them for real; a program that
// drives its windows itself (the tests, the benchmarks) puts a loop of its own
// in place when it sets up the platform. Internal to the framework.

#include "ModalRun.h"
#include "pickers/RealPicker.h"

#include <memory>
#include <string>
#include <vector>

class QDialog;
class QWidget;

class ModalLoop {
public:
    virtual ~ModalLoop() = default;

    // Runs window, shown, until it ends; its end code. cancelCode is what
    // ending it by cancelling gives.
    virtual int Run(QDialog& window, const ModalRun& run, int cancelCode) = 0;
    // The window a file dialog runs as, owned by parent (nullptr: none).
    virtual std::unique_ptr<QDialog> PickerWindowFor(const ModalRun& run, const RealPicker& real,
                                                     QWidget* parent) = 0;
    // The native paths that window holds once accepted.
    virtual std::vector<std::string> PickedPaths(QDialog& window, const RealPicker& real) = 0;
};

// The loop set up with the platform (SetUpPlatform puts the real one in
// place); no window runs before the platform is set up.
ModalLoop& TheModalLoop();
void SetModalLoop(std::unique_ptr<ModalLoop> loop);
