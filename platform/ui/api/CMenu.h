#pragma once
// A menu: the window's system menu, which the program may extend, or the
// window's menu bar, whose items' check marks it sets.

#include "CString.h"
#include "Win32Types.h"

#include <vector>

class CMenu {
public:
    struct Item {
        UINT flags;
        UINT id;
        CString text;
    };

    BOOL AppendMenu(UINT flags, UINT id = 0, const CString& text = CString());
    const std::vector<Item>& Items() const { return m_items; }
    // The check mark of the menu-bar item with command id: MF_CHECKED or
    // MF_UNCHECKED. Returns the state before, or (UINT)-1 when no item has id.
    UINT CheckMenuItem(UINT id, UINT check);
    // MF_ENABLED or MF_GRAYED for the menu-bar item with command id; a grayed
    // item's key does nothing either. Returns the state before, or (UINT)-1
    // when no item has id.
    UINT EnableMenuItem(UINT id, UINT enable);

    // The menu bar behind this menu; nullptr for a system menu.
    void* m_hMenu = nullptr;

private:
    std::vector<Item> m_items;
};
