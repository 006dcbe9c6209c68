/*
 * Builds a Qt popup from the fixed move and close items and the dialog's stored window-menu items,
 * runs it, and sends the chosen item's command to the dialog through DispatchSysCommand.
 */
#include "SystemMenu.h"

#include "CMenu.h"
#include "DialogState.h"
#include "Dispatch.h"
#include "FrameworkAccess.h"
#include "QtText.h"
#include "ResourceTypes.h"
#include "resource.h"

#include <QMenu>

#include <vector>

namespace {

QString WindowMenuText(unsigned id)
{
    const char8_t* text = FindStringResource(id);
    return text ? ToQString(text) : QString();
}

}  // namespace

void ShowSystemMenu(CDialog& dialog, QWidget* window, const QPoint& globalPos)
{
    QMenu menu(window);
    struct Entry {
        QAction* action;
        UINT command;
    };
    std::vector<Entry> entries;
    entries.push_back({menu.addAction(WindowMenuText(IDS_SC_MOVE)), SC_MOVE});
    entries.push_back({menu.addAction(WindowMenuText(IDS_SC_CLOSE)), SC_CLOSE});
    // Separators add no entry, so only actions can match the choice.
    for (const CMenu::Item& item : StateOf(dialog).systemMenu.Items()) {
        if (item.flags & MF_SEPARATOR) {
            menu.addSeparator();
            continue;
        }
        entries.push_back({menu.addAction(ToQString(item.text)), item.id});
    }
    QAction* chosen = menu.exec(globalPos);
    // A dismissed menu returns null, which matches no action, so nothing is dispatched.
    for (const Entry& entry : entries) {
        if (entry.action == chosen)
            DispatchSysCommand(dialog, entry.command);
    }
}
