#include "UnfocusedWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* X11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

xcb_window_t RootWindow(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The window the window manager marks active, or 0.
xcb_window_t ActiveWindow(xcb_connection_t* connection, xcb_atom_t property)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, RootWindow(connection), property, XCB_ATOM_WINDOW, 0, 1), nullptr);
    if (!reply)
        return 0;
    xcb_window_t active = 0;
    if (xcb_get_property_value_length(reply) >= static_cast<int>(sizeof active))
        std::memcpy(&active, xcb_get_property_value(reply), sizeof active);
    std::free(reply);
    return active;
}

}  // namespace

UnfocusedWindow::UnfocusedWindow(QWidget& window, std::function<QWidget*()> workingWindow)
    : QObject(&window), m_window(window), m_workingWindow(std::move(workingWindow))
{
    m_window.setAttribute(Qt::WA_ShowWithoutActivating);
    m_window.installEventFilter(this);
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    m_activeAtom = Atom(connection, "_NET_ACTIVE_WINDOW");
    // The toolkit already follows the root window's properties; asking again
    // keeps what it asked for and adds nothing when it is there.
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, RootWindow(connection)), nullptr);
    const uint32_t mask = (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
    std::free(attributes);
    xcb_change_window_attributes(connection, RootWindow(connection), XCB_CW_EVENT_MASK, &mask);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

UnfocusedWindow::~UnfocusedWindow()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void UnfocusedWindow::Show()
{
    m_window.show();
}

bool UnfocusedWindow::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (m_activeAtom == XCB_ATOM_NONE || eventType != "xcb_generic_event_t" || !m_window.isVisible())
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->atom != m_activeAtom)
        return false;
    xcb_connection_t* connection = X11Connection();
    if (connection && ActiveWindow(connection, m_activeAtom) == static_cast<xcb_window_t>(m_window.winId()))
        HandBack();
    return false;
}

// Offscreen any shown window is made active; a window manager that activates
// it anyway shows up here only where the toolkit follows it. A Wayland
// compositor may give a new window the keyboard (weston does) and no client
// can take it back: keys that arrive here go on to the working window's
// focused control, so the walk goes on key for key.
bool UnfocusedWindow::eventFilter(QObject*, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowActivate && QGuiApplication::platformName() != QLatin1String("wayland"))
        HandBack();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    QWidget* working = m_workingWindow();
    if (!working || working == &m_window || !working->isEnabled())
        return false;
    QWidget* target = working->focusWidget() ? working->focusWidget() : working;
    std::unique_ptr<QEvent> copy(event->clone());
    QCoreApplication::sendEvent(target, copy.get());
    return true;
}

void UnfocusedWindow::HandBack()
{
    QPointer<QWidget> working = m_workingWindow();
    if (!working || working == &m_window)
        return;
    QMetaObject::invokeMethod(working, [working] {
        if (working)
            working->activateWindow();
    }, Qt::QueuedConnection);
}
