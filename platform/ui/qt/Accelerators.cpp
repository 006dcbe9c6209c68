/*
 * Maps an unmodified function key to the accelerator table of the main dialog's menu. On a match
 * it dispatches the accelerator's command to that dialog as a click.
 */
#include "Accelerators.h"

#include "CWinApp.h"
#include "DialogState.h"
#include "Dispatch.h"
#include "FrameworkAccess.h"
#include "ResourceTypes.h"

#include <Qt>

namespace {

// Function keys only: the tables name no other kind.
int VirtualKeyOf(int key)
{
    // Keys outside F1 to F24 map to 0, which means no accelerator. For example, Qt::Key_F3 is two
    // past Key_F1, so it becomes VK_F1 + 2.
    if (key < Qt::Key_F1 || key > Qt::Key_F24)
        return 0;
    return VK_F1 + (key - Qt::Key_F1);
}

}  // namespace

bool RunAccelerator(int key)
{
    const int virtualKey = VirtualKeyOf(key);
    auto* mainDialog = dynamic_cast<CDialog*>(AfxGetMainWnd());
    // Nothing runs unless the main window is a dialog that currently has a live window.
    if (virtualKey == 0 || !mainDialog || !StateOf(*mainDialog).window)
        return false;
    const DialogTemplate* tmpl = FindDialogTemplate(static_cast<int>(StateOf(*mainDialog).templateId));
    const MenuTemplate* menu = tmpl ? FindMenuTemplate(tmpl->menuId) : nullptr;
    if (!menu)
        return false;
    // Only the first accelerator bound to the key is dispatched.
    for (const AcceleratorTemplate& accelerator : menu->accelerators) {
        if (accelerator.key != virtualKey)
            continue;
        DispatchCommand(*mainDialog, accelerator.id, BN_CLICKED);
        return true;
    }
    return false;
}
