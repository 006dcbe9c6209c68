/*
 * Helpers that drive the fixture's dlg as a person would, through its controls' widgets, clicks
 * and keys, and read back what its fields, list and view show. Run hands the body to
 * RunMainWindow, which runs it inside dlg's modal loop, and the tests call the control helpers
 * from there. Files and folders are made under m_folder, whose Path gives full paths.
 * ListViewSignals counts what a list view hears. NestedRuns counts the scripted_modal log's runs
 * that are not the main window's.
 */
#include "MainDialogFixture.h"

#include "CWinApp.h"
#include "ResourceTypes.h"
#include "resource.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>

QString Q(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Each spy is bound to the model, selection model and scroll bar the view has at construction. A
// model set on the view later is not counted.
ListViewSignals::ListViewSignals(QListView* view)
    : dataChanged(view->model(), &QAbstractItemModel::dataChanged),
      rowsInserted(view->model(), &QAbstractItemModel::rowsInserted),
      rowsRemoved(view->model(), &QAbstractItemModel::rowsRemoved),
      modelReset(view->model(), &QAbstractItemModel::modelReset),
      layoutChanged(view->model(), &QAbstractItemModel::layoutChanged),
      selectionChanged(view->selectionModel(), &QItemSelectionModel::selectionChanged),
      currentChanged(view->selectionModel(), &QItemSelectionModel::currentChanged),
      scrolled(view->verticalScrollBar(), &QScrollBar::valueChanged)
{
}

// Data, selection, current-item and scroll changes are left out, so one insert plus one reset
// gives 2.
int ListViewSignals::Structural() const
{
    return rowsInserted.count() + rowsRemoved.count() + modelReset.count() + layoutChanged.count();
}

int MainDialogTest::Run(const std::function<void()>& body)
{
    return RunMainWindow(dlg, body);
}

void MainDialogTest::MakeFile(const std::string& name) const
{
    // Each file holds its own name, so no file is empty. An existing file is truncated and
    // rewritten.
    std::ofstream(Path(name)) << name;
}

void MainDialogTest::MakeDirectory(const std::string& name) const
{
    m_folder.MakeDirectory(name);
}

QWidget* MainDialogTest::Control(int id)
{
    return ControlWidget(dlg, id);
}

QString MainDialogTest::TextOf(int id)
{
    return TextOfControl(Control(id));
}

bool MainDialogTest::IsChecked(int id)
{
    auto* button = qobject_cast<QAbstractButton*>(Control(id));
    return button && button->isChecked();
}

void MainDialogTest::Click(int id)
{
    SCOPED_TRACE("control " + std::to_string(id));
    ::Click(Control(id));
}

void MainDialogTest::ReplaceText(int id, const QString& text)
{
    // The click gives the edit the focus for the keys. Ctrl+A and Backspace empty it first, so the
    // typed text replaces the old text rather than adding to it.
    Click(id);
    PressKey(dlg, Qt::Key_A, Qt::ControlModifier);
    PressKey(dlg, Qt::Key_Backspace);
    TypeText(dlg, text);
}

void MainDialogTest::ListFolder(const std::string& folder)
{
    ReplaceText(IDC_DIRECTORY, Q(folder));
    Click(IDC_ADD_ALL_FILES);
    // Lets queued focus changes finish before the focus is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(FocusedControl(dlg), IDC_FILE_LIST);
}

std::vector<std::string> MainDialogTest::Entries()
{
    std::vector<std::string> entries;
    CString text;
    for (int i = 0; i < dlg.m_fileList.GetCount(); ++i) {
        dlg.m_fileList.GetText(i, text);
        // Raw bytes, so non-ASCII names compare as the file system stores them.
        entries.push_back(text.Bytes());
    }
    return entries;
}

QListView* MainDialogTest::ListView()
{
    return qobject_cast<QListView*>(Control(IDC_FILE_LIST));
}

int MainDialogTest::ViewSelection()
{
    QListView* view = ListView();
    if (!view)
        return -2;
    // The view follows the list's selection once the current event is done.
    QCoreApplication::processEvents();
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    // Only the first selected row is reported.
    return rows.isEmpty() ? -1 : rows.first().row();
}

QAction* MenuAction(CDialog& dialog, int id)
{
    // Actions are found by their text, so the id is first turned into its text through the main
    // menu's template. The loop does not stop, so the last item with that id gives the text.
    const MenuTemplate* menu = FindMenuTemplate(IDR_MAIN_MENU);
    auto* bar = WidgetOf(dialog) ? WidgetOf(dialog)->findChild<QMenuBar*>() : nullptr;
    if (!menu || !bar)
        return nullptr;
    QString text;
    for (const PopupTemplate& popup : menu->popups) {
        for (const MenuItemTemplate& item : popup.items) {
            if (item.id == id && item.text)
                text = QString::fromUtf8(reinterpret_cast<const char*>(item.text));
        }
    }
    for (QAction* pulldown : bar->actions()) {
        if (!pulldown->menu())
            continue;
        for (QAction* action : pulldown->menu()->actions()) {
            // Separators are skipped, and the first action in the menu bar's order with that text
            // is returned.
            if (!action->isSeparator() && action->text() == text)
                return action;
        }
    }
    return nullptr;
}

int MainDialogTest::NestedRuns() const
{
    int count = 0;
    for (const ModalRun& run : scripted_modal::Log()) {
        // Every other logged run counts, so each message box or About box adds one.
        if (!(run.kind == ModalKind::Dialog && run.templateId == IDD_MAIN_DIALOG))
            ++count;
    }
    return count;
}
