/*
 * Asks the window system what it does on its own and works around it on X11 through xcb.
 * WindowSystemReactivates decides once, from the Qt platform name and on X11 from a window
 * manager's root-window property, whether the framework must activate windows itself;
 * ActivateOnceRunning uses that answer. ShowFixedSizeWindow wraps a show call in a server grab and
 * strips the resize increment and base size from the hints Qt wrote for a fixed-size window.
 * Without an X11 connection every xcb path is skipped.
 */
#include "WindowSystem.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

xcb_connection_t* X11Connection()
{
    // This is null off X11, which every caller treats as no X server to talk to.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// WM_NORMAL_HINTS: 18 words, the flags first.
using SizeHints = std::array<std::uint32_t, 18>;
// Flag bits and word positions as the ICCCM lays out WM_SIZE_HINTS.
constexpr std::uint32_t kMinSize = 1u << 4;
constexpr std::uint32_t kMaxSize = 1u << 5;
constexpr std::uint32_t kResizeIncrement = 1u << 6;
constexpr std::uint32_t kBaseSize = 1u << 8;
constexpr std::size_t kFlags = 0, kMinWidth = 5, kMinHeight = 6, kMaxWidth = 7, kMaxHeight = 8;

bool ReadSizeHints(xcb_connection_t* connection, xcb_window_t window, SizeHints& hints)
{
    // The request asks for up to 18 32-bit words.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, hints.size()),
        nullptr);
    if (!reply)
        return false;
    // Only a full 18-word property of 32-bit items is copied; anything shorter or of another
    // format leaves hints as they were and reports failure.
    const bool whole = reply->format == 32 && xcb_get_property_value_length(reply) == sizeof hints;
    if (whole)
        std::memcpy(hints.data(), xcb_get_property_value(reply), sizeof hints);
    std::free(reply);
    return whole;
}

bool IsFixedSize(const SizeHints& hints)
{
    // Fixed means both the minimum and maximum flags are set and the minimum equals the maximum in
    // each dimension.
    return (hints[kFlags] & (kMinSize | kMaxSize)) == (kMinSize | kMaxSize) &&
           hints[kMinWidth] == hints[kMaxWidth] && hints[kMinHeight] == hints[kMaxHeight];
}

// A window that cannot be resized has no steps to resize in.
void DropResizeIncrement(xcb_connection_t* connection, xcb_window_t window)
{
    SizeHints hints{};
    if (!ReadSizeHints(connection, window, hints) || !IsFixedSize(hints))
        return;
    // Nothing is written when neither flag is set, so Qt's property stays as it was.
    if (!(hints[kFlags] & (kResizeIncrement | kBaseSize)))
        return;
    // Only the flags change; the increment and base values stay in their words but are ignored
    // with their flags clear.
    hints[kFlags] &= ~(kResizeIncrement | kBaseSize);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS,
                        32, hints.size(), hints.data());
}

}  // namespace

// A window manager announces itself through the root window's
// _NET_SUPPORTING_WM_CHECK property.
static bool X11HasWindowManager()
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return false;
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    // only_if_exists is 1, so a name no client has interned comes back as XCB_ATOM_NONE and means
    // no window manager.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, std::strlen(name), name), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t property = atom->atom;
    std::free(atom);
    if (property == XCB_ATOM_NONE)
        return false;
    // Only the first screen's root is checked.
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return false;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, screen->root, property, XCB_ATOM_WINDOW, 0, 1), nullptr);
    if (!reply)
        return false;
    // Any value counts; the window it names is not looked at.
    const bool present = xcb_get_property_value_length(reply) > 0;
    std::free(reply);
    return present;
}

bool WindowSystemReactivates()
{
    // Computed on the first call and kept for the rest of the process.
    static const bool reactivates = [] {
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("xcb"))
            return X11HasWindowManager();
        return platform.startsWith(QLatin1String("wayland"));
    }();
    return reactivates;
}

void ActivateOnceRunning(QWidget& window)
{
    if (WindowSystemReactivates())
        return;
    // Queued so the activation happens once the caller's loop runs; where the system reactivates,
    // nothing is queued.
    QMetaObject::invokeMethod(&window, [&window] { window.activateWindow(); }, Qt::QueuedConnection);
}

void ShowFixedSizeWindow(QWidget& window, const std::function<void()>& show)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection) {
        show();
        return;
    }
    // Qt writes the hints and maps the window in one go; holding the server
    // keeps the window manager from reading them before they are corrected.
    xcb_grab_server(connection);
    show();
    // The window ID is taken after show, and the hints Qt wrote are read back, corrected and
    // written while the server is still held.
    DropResizeIncrement(connection, static_cast<xcb_window_t>(window.winId()));
    xcb_ungrab_server(connection);
    // The flush sends the ungrab and any property change now rather than with the next request.
    xcb_flush(connection);
}
