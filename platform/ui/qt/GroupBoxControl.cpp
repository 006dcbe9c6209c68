/*
 * A group box that never takes focus and hands its shortcut to a callback.
 */
#include "GroupBoxControl.h"

#include <QEvent>

GroupBoxControl::GroupBoxControl(const QString& title, QWidget* parent, std::function<void()> onAccessKey)
    : QGroupBox(title, parent), m_onAccessKey(std::move(onAccessKey))
{
    setFocusPolicy(Qt::NoFocus);
}

bool GroupBoxControl::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        // The event is consumed, so QGroupBox's own shortcut handling never runs.
        m_onAccessKey();
        return true;
    }
    return QGroupBox::event(event);
}
