#pragma once
// Moving a window by the keyboard, as the system menu's move item does where
// the window system starts no move of its own: the arrow keys move the
// window, Enter or a click keeps the place, Escape puts it back. While it
// lasts, the keys are not the controls'.

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

class KeyboardMove : public QObject {
    Q_OBJECT
public:
    static void Start(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyboardMove(QWidget* window);
    bool HandleKey(int key);
    void End();

    QPointer<QWidget> m_window;
    QPoint m_start;
};
