/*
 * Wraps a menu. AppendMenu only records items in m_items, while CheckMenuItem and EnableMenuItem
 * act on the live menu bar held in m_hMenu. They find an item by the command id stored in each
 * action's data. Both return the item's previous state as flags, or kNoSuchItem when the bar or
 * the item is missing.
 */
#include "CMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// All bits set, a value that no MF_ flag combination returned here takes.
constexpr UINT kNoSuchItem = static_cast<UINT>(-1);

QAction* ItemAction(void* menuBar, UINT id)
{
    auto* bar = static_cast<QMenuBar*>(menuBar);
    if (!bar)
        return nullptr;
    for (QAction* pulldown : bar->actions()) {
        if (!pulldown->menu())
            continue;
        for (QAction* action : pulldown->menu()->actions()) {
            // Only the items directly inside each pulldown are searched, and separators are
            // skipped. The first action whose data equals the id wins.
            if (!action->isSeparator() && action->data().toInt() == static_cast<int>(id))
                return action;
        }
    }
    return nullptr;
}

}  // namespace

BOOL CMenu::AppendMenu(UINT flags, UINT id, const CString& text)
{
    m_items.push_back({flags, id, text});
    return TRUE;
}

UINT CMenu::CheckMenuItem(UINT id, UINT check)
{
    QAction* action = ItemAction(m_hMenu, id);
    if (!action)
        return kNoSuchItem;
    // The state before the change is captured first, since that is what the caller gets back.
    const UINT before = action->isChecked() ? MF_CHECKED : MF_UNCHECKED;
    // An action must be checkable for setChecked to take effect.
    action->setCheckable(true);
    action->setChecked(check & MF_CHECKED);
    return before;
}

UINT CMenu::EnableMenuItem(UINT id, UINT enable)
{
    QAction* action = ItemAction(m_hMenu, id);
    if (!action)
        return kNoSuchItem;
    const UINT before = action->isEnabled() ? MF_ENABLED : MF_GRAYED;
    // Only the MF_GRAYED bit is read. Any flags without it enable the item.
    action->setEnabled(!(enable & MF_GRAYED));
    return before;
}
