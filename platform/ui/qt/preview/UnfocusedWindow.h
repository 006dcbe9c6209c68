#pragma once
// Keeps a window from taking the activation from the window the person works
// in. The toolkit asks for that (the window accepts no input focus and is
// shown without activating), but an X window manager may still mark it active
// when it maps it or when a window above it closes (jwm does, though the
// keyboard stays where it was): each time, the activation is handed back to
// workingWindow(). Offscreen, where any shown window is made active, the same.
// On Wayland it cannot hold: xdg-shell has no request by which a toplevel
// declines the keyboard, weston activates every toplevel it maps (and, told
// to activate a window, its last mapped child instead), and weston offers no
// xdg-activation through which a client could hand the activation back.
// There the keys that reach this window go on to the working window.

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <functional>

class QWidget;

class UnfocusedWindow : public QObject, public QAbstractNativeEventFilter {
public:
    UnfocusedWindow(QWidget& window, std::function<QWidget*()> workingWindow);
    ~UnfocusedWindow() override;

    void Show();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HandBack();

    QWidget& m_window;
    std::function<QWidget*()> m_workingWindow;
    unsigned m_activeAtom = 0;
};
