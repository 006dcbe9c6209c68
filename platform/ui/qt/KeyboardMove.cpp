#include "KeyboardMove.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

constexpr int kStep = 8;  // pixels per arrow key

}  // namespace

void KeyboardMove::Start(QWidget* window)
{
    if (!window || window->findChild<KeyboardMove*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new KeyboardMove(window);
}

KeyboardMove::KeyboardMove(QWidget* window) : QObject(window), m_window(window), m_start(window->pos())
{
    // On the application, so the keys are caught before the focused control
    // or a shortcut sees them.
    qApp->installEventFilter(this);
}

bool KeyboardMove::HandleKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        m_window->move(m_window->pos() + QPoint(-kStep, 0));
        return true;
    case Qt::Key_Right:
        m_window->move(m_window->pos() + QPoint(kStep, 0));
        return true;
    case Qt::Key_Up:
        m_window->move(m_window->pos() + QPoint(0, -kStep));
        return true;
    case Qt::Key_Down:
        m_window->move(m_window->pos() + QPoint(0, kStep));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        End();
        return true;
    case Qt::Key_Escape:
        m_window->move(m_start);
        End();
        return true;
    }
    return true;  // any other key waits for the end of the move
}

bool KeyboardMove::eventFilter(QObject*, QEvent* event)
{
    if (!m_window) {
        End();
        return false;
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Taken as a plain key, so no shortcut or access key acts meanwhile.
        event->accept();
        return true;
    case QEvent::KeyPress:
        return HandleKey(static_cast<QKeyEvent*>(event)->key());
    case QEvent::KeyRelease:
        return true;
    case QEvent::MouseButtonPress:
        End();
        return true;
    case QEvent::ApplicationDeactivate:
        End();
        return false;
    default:
        return false;
    }
}

void KeyboardMove::End()
{
    qApp->removeEventFilter(this);
    deleteLater();
}
