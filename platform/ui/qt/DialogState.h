#pragma once
// What the framework keeps for one dialog object. Internal to the framework.

#include "CDialog.h"
#include "CMenu.h"
#include "FocusModel.h"
#include "MessageMap.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

class DialogWindow;

struct DialogState {
    // focusNotify: what the focus model raises, connected by whoever puts
    // the dialog together.
    DialogState(CDialog& owner, UINT id, CWnd* parentWnd, FocusModel::Notify focusNotify)
        : dialog(owner), templateId(id), parent(parentWnd), focus(std::move(focusNotify))
    {
    }

    CDialog& dialog;
    UINT templateId;
    CWnd* parent;
    DialogWindow* window = nullptr;
    std::map<int, std::unique_ptr<CWnd>> items;  // what GetDlgItem hands out
    std::vector<CWnd*> attached;                  // members bound by DDX_Control
    CMenu systemMenu;
    CMenu menuBar;
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
    int updating = 0;
    FocusModel focus;

    struct Message {
        MessageKind kind;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Message> current;  // the messages being handled, innermost last
};
