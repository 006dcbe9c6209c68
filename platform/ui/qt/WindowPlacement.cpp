#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QScreen* ScreenFor(const QWidget* owner)
{
    if (owner && owner->screen())
        return owner->screen();
    return QGuiApplication::primaryScreen();
}

void CentreOver(QWidget& window, const QWidget* owner)
{
    const QScreen* screen = ScreenFor(owner);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect over = owner ? owner->frameGeometry() : area;
    // The window manager frames the window only once it is shown; until then
    // the owner's frame is the best guess of this one's.
    const QSize frame = owner ? owner->frameGeometry().size() - owner->geometry().size() : QSize();
    const QSize outer = window.size() + frame;
    int x = over.x() + (over.width() - outer.width()) / 2;
    int y = over.y() + (over.height() - outer.height()) / 2;
    // Whole on the screen where it fits; else at least its title bar.
    x = std::max(area.left(), std::min(x, area.left() + area.width() - outer.width()));
    y = std::max(area.top(), std::min(y, area.top() + area.height() - outer.height()));
    window.move(x, y);
}
