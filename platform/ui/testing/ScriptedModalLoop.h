#pragma once
// The modal loop behind scripted_modal, put in place by
// AfxInitScriptedPlatform. Private to this target: it is the framework's own
// interface, which tests do not see.

#include "ModalLoop.h"
#include "ScriptedModal.h"

class ScriptedModalLoop : public ModalLoop {
public:
    int Run(QDialog& window, const ModalRun& run, int cancelCode) override;
    std::unique_ptr<QDialog> PickerWindowFor(const ModalRun& run, const RealPicker& real,
                                             QWidget* parent) override;
    std::vector<std::string> PickedPaths(QDialog& window, const RealPicker& real) override;

private:
    ModalPick m_pick;  // of the file dialog running now
};
