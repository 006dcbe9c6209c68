/*
 * Turns a dialog and a control number into the Qt widgets behind them, reads their text and check
 * state, and feeds them clicks and key events. Plain keys and typed text go through QTest to the
 * window, so they reach whichever control has the focus. Shift sequences skip QTest and go through
 * qt_handleKeyEvent, and each event is processed before the next one is sent. RunDialog and
 * ExpectMessageBox queue a script with scripted_modal before the modal run starts, since the
 * script acts from inside that run's loop.
 */
#include "UiTest.h"

#include "CWnd.h"
#include "TextForms.h"
#include "ControlLookup.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <QWindow>

QWidget* ControlWidget(CDialog& dialog, int id)
{
    CWnd* item = dialog.GetDlgItem(id);
    // A number the dialog has no item for gives nullptr instead of a dereference.
    return item ? WidgetOf(*item) : nullptr;
}

QWidget* FindChildByControlId(const ScriptedRun& run, int id)
{
    return ControlOfWindow(run.window, id);
}

std::string AsShown(const CString& text)
{
    return DisplayUtf8(text.Bytes());
}

std::string Shown(QWidget* control)
{
    auto* edit = qobject_cast<QLineEdit*>(control);
    // A missing control or one that is no line edit reads as "<no edit>", which no expected text
    // matches, so it cannot pass as an empty field.
    return edit ? edit->text().toStdString() : "<no edit>";
}

bool IsChecked(QWidget* control)
{
    auto* button = qobject_cast<QAbstractButton*>(control);
    // A null control, or one that is not a button, reads as unchecked.
    return button && button->isChecked();
}

void Click(QWidget* control)
{
    if (!control) {
        ADD_FAILURE() << "no control to click";
        return;
    }
    const bool indicator = qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control);
    // For a check box 20 pixels high the click lands at (5, 10), near its left edge; a button 80
    // by 24 is clicked at the centre of its rect.
    const QPoint where = indicator ? QPoint(5, control->height() / 2) : control->rect().center();
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, where);
}

QWindow* WindowOf(CDialog& dialog)
{
    // A dialog with no widget gives nullptr.
    return WidgetOf(dialog) ? WidgetOf(dialog)->windowHandle() : nullptr;
}

QWindow* WindowOf(const ScriptedRun& run)
{
    return run.window ? run.window->windowHandle() : nullptr;
}

void PressKey(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window, key, modifiers);
}

void PressKey(CDialog& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    PressKey(WindowOf(dialog), key, modifiers);
}

void TypeText(QWindow* window, const QString& text)
{
    // Key_unknown carries the character as the event's text, and the edit inserts that text, so
    // characters with no key code of their own, such as kana, are typed as well.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void TypeText(CDialog& dialog, const QString& text)
{
    TypeText(WindowOf(dialog), text);
}

// Straight to the toolkit, as a keyboard's events arrive: QTest would add
// modifier events of its own around each key.
static void SendKey(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                    const QString& text = {})
{
    qt_handleKeyEvent(window, type, key, modifiers, text);
    // The event is delivered before the next one is sent, so the key state the toolkit reads
    // follows the sequence step by step.
    QCoreApplication::processEvents();
}

void HoldShift(QWindow* window)
{
    SendKey(window, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
}

void ReleaseShift(QWindow* window)
{
    SendKey(window, QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
}

void PressShiftedKey(QWindow* window, Qt::Key key)
{
    // The press and the release both carry ShiftModifier because Shift stays held between them;
    // only ReleaseShift clears it.
    SendKey(window, QEvent::KeyPress, key, Qt::ShiftModifier);
    SendKey(window, QEvent::KeyRelease, key, Qt::ShiftModifier);
}

void TypeShiftedText(QWindow* window, const QString& text)
{
    for (const QChar ch : text) {
        SendKey(window, QEvent::KeyPress, Qt::Key_unknown, Qt::ShiftModifier, QString(ch));
        SendKey(window, QEvent::KeyRelease, Qt::Key_unknown, Qt::ShiftModifier, QString(ch));
    }
}

void TabTo(CDialog& dialog, int id)
{
    // More presses than either window has tab stops, wrapping once.
    constexpr int kRound = 32;
    // The focus is checked before each press, so a control that already has it gets no Tab. After
    // 32 presses without reaching it, the test fails instead of looping forever.
    for (int presses = 0; presses < kRound; ++presses) {
        if (FocusedControl(dialog) == id)
            return;
        PressKey(dialog, Qt::Key_Tab);
    }
    ADD_FAILURE() << "Tab never reaches control " << id;
}

int RunDialog(CDialog& dialog, const std::function<void()>& body)
{
    scripted_modal::Expect([&dialog, body](const ScriptedRun&) {
        body();
        // A body that ended the dialog keeps its result: a second end would replace it.
        if (WidgetOf(dialog) && WidgetOf(dialog)->isVisible())
            dialog.EndDialog(IDCANCEL);
    });
    // DoModal blocks in its loop until the dialog ends, which is why the script was queued before
    // it.
    return dialog.DoModal();
}

void ExpectMessageBox(SeenMessage& seen)
{
    scripted_modal::Expect([&seen](const ScriptedRun& run) {
        seen.caption = run.caption;
        seen.text = run.text;
        seen.owner = run.owner;
        seen.seen = true;
        // Enter takes the box's default button and ends its modal run, so the code that opened the
        // box goes on.
        PressKey(WindowOf(run), Qt::Key_Return);
    });
}
