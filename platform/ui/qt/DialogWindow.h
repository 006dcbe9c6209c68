#pragma once
// The Qt window of a running dialog: its menu bar and its controls, built
// from the templates in template order, with the dialog manager's keyboard
// and the focus reports to the dialog's focus model. Internal to the
// framework.

#include "DialogControl.h"
#include "DialogKeyboard.h"

#include <QDialog>

#include <vector>

class CDialog;

class DialogWindow : public QDialog {
    Q_OBJECT
public:
    DialogWindow(CDialog& dialog, const DialogTemplate& tmpl, QWidget* owner);

    // The control with that number, or nullptr.
    QWidget* Control(int id) const;
    // The number of the control that is widget, or 0.
    int IdOf(const QWidget* widget) const;
    int FirstTabStop() const { return m_keyboard.FirstTabStop(); }
    // Gives the toolkit's focus to a control and tells the focus model.
    void FocusControl(int id, Qt::FocusReason reason);
    // The area below the menu bar, where the controls stand.
    QWidget* Client() const { return m_client; }
    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CDialog& m_dialog;
    QWidget* m_client = nullptr;
    std::vector<DialogControl> m_controls;
    DialogKeyboard m_keyboard;
};
