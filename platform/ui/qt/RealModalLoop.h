#pragma once
// Modal windows as a person uses them: the real file dialogs, each window in
// its own nested loop. Internal to the framework.

#include "ModalLoop.h"

class RealModalLoop : public ModalLoop {
public:
    int Run(QDialog& window, const ModalRun& run, int cancelCode) override;
    std::unique_ptr<QDialog> PickerWindowFor(const ModalRun& run, const RealPicker& real,
                                             QWidget* parent) override;
    std::vector<std::string> PickedPaths(QDialog& window, const RealPicker& real) override;
};
