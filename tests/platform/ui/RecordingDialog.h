#pragma once
// A dialog that is never run: its routing table records the commands and
// window-menu commands that reach it, so that the framework's rules can be
// checked without a window built from a template.

#include "CDialog.h"
#include "MessageMap.h"

#include <string>
#include <vector>

// How the dialog's window-menu handler answers.
enum class SysCommands {
    Unhandled,         // no handler: the platform's default runs
    Handled,           // handled, nothing else
    HandledThenDefault,  // handled, then asks for the default (CDialog::Default)
};

class RecordingDialog : public CDialog {
public:
    // The template lends the controls' kinds (for the focus notifications);
    // the dialog records every command of these controls and of IDOK,
    // IDCANCEL and ID_HELP.
    explicit RecordingDialog(UINT templateId, SysCommands sysCommands = SysCommands::Unhandled);

    const MessageMap* GetMessageMap() const override { return &m_map; }

    // "command ID CODE" and "syscommand 0xCMD", in the order they came.
    std::vector<std::string> notes;

private:
    MessageMap m_map;
};

std::string CommandNote(int id, int code);
std::string SysCommandNote(unsigned command);
