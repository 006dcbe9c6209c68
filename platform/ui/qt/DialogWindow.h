#pragma once
// The Qt window of a running dialog: its menu bar and its controls, built
// from the templates in template order, with the dialog manager's keyboard
// and the focus reports to the dialog's focus model. Internal to the
// framework.
//
// A window owned by another outlives its dialog: the next dialog of the same
// template over the same owner runs in it again, with controls of its own.
// Input methods keep their state per native window (fcitx5 does by default),
// so a person who switched one on for the first file of a walk finds it on
// for the next; the platform window, and the input context with it, stays.

#include "DialogControl.h"
#include "DialogKeyboard.h"

#include <QDialog>
#include <QPointer>

#include <optional>
#include <vector>

class CDialog;
class QMenuBar;

class DialogWindow : public QDialog {
    Q_OBJECT
public:
    DialogWindow(CDialog& dialog, const DialogTemplate& tmpl, QWidget* owner);

    // A window of owner's for template templateId that no dialog runs in, or nullptr.
    static DialogWindow* IdleChild(QWidget& owner, int templateId);
    // Builds the controls of tmpl for dialog, in a window no dialog runs in.
    void Attach(CDialog& dialog, const DialogTemplate& tmpl);
    // Lets the dialog go: its controls, its menu bar and its run's objects
    // are deleted, the window stays.
    void Detach();
    // The parent of what reports to the running dialog later; deleted, and
    // with it every timer and queued call it holds, when the dialog lets go.
    QObject* RunScope() const { return m_runScope; }

    // The control with that number, or nullptr.
    QWidget* Control(int id) const;
    // The number of the control that is widget, or 0.
    int IdOf(const QWidget* widget) const;
    int FirstTabStop() const { return m_keyboard ? m_keyboard->FirstTabStop() : 0; }
    // Gives the toolkit's focus to a control and tells the focus model.
    void FocusControl(int id, Qt::FocusReason reason);
    // The area below the menu bar, where the controls stand.
    QWidget* Client() const { return m_client; }
    // A pane width wide to the right of the controls, as tall as they are,
    // taken by the window; nullptr takes it away, and the window is as its
    // template made it again. The window stays whole on its screen where it
    // can be moved. The pane goes with the dialog's run.
    void SetSidePane(QWidget* pane, int width);
    QWidget* SidePane() const { return m_sidePane; }
    // What the window manager's frame adds across: known once the window is
    // shown; before, the owner's, as its frame will be the same.
    int FrameWidth() const;
    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void HandBackBeforeMenuKey();
    void KeepOnScreen();
    void DescribeBy(int id);
    void Describe(const QString& text);

    const int m_templateId;
    CDialog* m_dialog = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QWidget* m_client = nullptr;
    QPointer<QWidget> m_sidePane;
    int m_menuHeight = 0;
    QObject* m_runScope = nullptr;
    std::vector<DialogControl> m_controls;
    std::optional<DialogKeyboard> m_keyboard;
};
