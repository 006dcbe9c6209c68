#pragma once
// What a modal run is: a dialog, a message box, the file-open dialog or the
// folder browser, with the texts it opens with and its owner. The framework
// hands it to the loop that runs the window; a test's script reads it there.

#include "CString.h"

class CWnd;

enum class ModalKind { Dialog, MessageBox, FileOpen, FolderBrowser };

struct ModalRun {
    ModalKind kind = ModalKind::Dialog;
    unsigned templateId = 0;  // dialogs
    CString caption;
    CString text;             // message boxes: the message; file dialogs: the title
    CWnd* owner = nullptr;    // the framework window that owns the run
    CString initialPath;      // file dialogs
};
