#include "CPaintDC.h"

#include "CWnd.h"
#include "DialogWindow.h"
#include "IconImages.h"

#include <QPainter>
#include <QWidget>

// Drawing is in client coordinates, as GetClientRect measures them: a
// dialog's client area starts below its menu bar.
CPaintDC::CPaintDC(CWnd* window) : m_window(window)
{
    if (!window || !window->Widget())
        return;
    m_painter = std::make_unique<QPainter>(window->Widget());
    if (auto* dialog = qobject_cast<DialogWindow*>(window->Widget()))
        m_painter->translate(dialog->Client()->pos());
}

CPaintDC::~CPaintDC() = default;

WPARAM CPaintDC::GetSafeHdc() const
{
    return reinterpret_cast<WPARAM>(m_painter.get());
}

void CPaintDC::DrawIcon(int x, int y, HICON icon)
{
    if (!m_painter || !icon)
        return;
    m_painter->drawPixmap(x, y, IconOf(icon).pixmap(GetSystemMetrics(SM_CXICON)));
}
