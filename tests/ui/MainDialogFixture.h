#pragma once
// A fresh main window for each test, made the application's main window, run
// modally with the test acting inside its loop; beside it a temporary
// directory that is removed with all it holds.

#include "CMainDialog.h"
#include "TempDirectory.h"
#include "UiTest.h"
#include "WindowTest.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QListView;
class QWidget;

// Every change a list view hears from its model and its selection.
struct ListViewSignals {
    explicit ListViewSignals(QListView* view);

    // Rows inserted, removed or moved, resets included.
    int Structural() const;

    QSignalSpy dataChanged;
    QSignalSpy rowsInserted;
    QSignalSpy rowsRemoved;
    QSignalSpy modelReset;
    QSignalSpy layoutChanged;
    QSignalSpy selectionChanged;
    QSignalSpy currentChanged;
    QSignalSpy scrolled;
};

// The menu bar's action for a command of the main menu.
QAction* MenuAction(CDialog& dialog, int id);

class MainDialogTest : public WindowTest {
protected:

    // Runs dlg; body acts inside its modal loop and the dialog is cancelled after it.
    int Run(const std::function<void()>& body);

    std::string Path(const std::string& name) const { return m_folder.Path(name); }
    void MakeFile(const std::string& name) const;
    void MakeDirectory(const std::string& name) const;

    QWidget* Control(int id);
    QString TextOf(int id);
    bool IsChecked(int id);
    void Click(int id);
    // Clicks into the edit, selects all and types text over it.
    void ReplaceText(int id, const QString& text);
    void TabTo(int id) { ::TabTo(dlg, id); }
    // The folder typed into the field and listed with the scan button, as a
    // person lists one; the list then has the focus.
    void ListFolder(const std::string& folder);
    // The list's entries, the file system's bytes of each name.
    std::vector<std::string> Entries();
    QListView* ListView();
    // The row the list view shows selected, or -1.
    int ViewSelection();
    QAction* MenuAction(int id) { return ::MenuAction(dlg, id); }
    // Modal runs since the test began, the main window's own not counted.
    int NestedRuns() const;

    TempDirectory m_folder;
    const std::string m_dir = m_folder.Path();
    CMainDialog dlg;
};

QString Q(const std::string& utf8);
