/*
 * Runs a real main dialog modally with a script inside its loop, and drives it by synthesized
 * keys: Tabs through the controls, characters as text, Space on the focused button.
 */
#include "BenchMainWindow.h"

#include "CMainDialog.h"
#include "CWinApp.h"
#include "ScriptedModal.h"
#include "resource.h"

#include <QApplication>
#include <QString>
#include <QWidget>
#include <QTest>
#include <QWindow>

void RunMainWindow(const std::function<void(CMainDialog& dlg, const ScriptedRun& run)>& body)
{
    CMainDialog dlg;
    AfxGetApp()->m_pMainWnd = &dlg;
    // The script runs inside the loop DoModal starts; the EndDialog after body is what makes
    // DoModal return.
    scripted_modal::Expect([&](const ScriptedRun& run) {
        body(dlg, run);
        dlg.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    AfxGetApp()->m_pMainWnd = nullptr;
}

void TypeDirectoryAndGoToScan(QWindow* window, const std::string& directory)
{
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(window, Qt::Key_Tab);
    for (const QChar ch : QString::fromStdString(directory))
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QTest::keyClick(window, Qt::Key_Tab);
}

void ListFolder(const ScriptedRun& run, const std::string& directory)
{
    QWindow* window = run.window->windowHandle();
    TypeDirectoryAndGoToScan(window, directory);
    QTest::keyClick(window, Qt::Key_Space);
    run.window->repaint();
    QApplication::processEvents();
}
