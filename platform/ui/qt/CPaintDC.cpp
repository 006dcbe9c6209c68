#include "CPaintDC.h"

#include "CWnd.h"
#include "DialogWindow.h"
#include "FrameworkAccess.h"
#include "IconImages.h"

#include <QPainter>
#include <QWidget>

// The painter a paint message hands its handler (GetSafeHdc carries it).
struct PaintContext {
    explicit PaintContext(QWidget* widget) : painter(widget) {}
    QPainter painter;
};

// Drawing is in client coordinates, as GetClientRect measures them: a
// dialog's client area starts below its menu bar.
CPaintDC::CPaintDC(CWnd* window)
{
    QWidget* widget = window ? FrameworkAccess::Widget(*window) : nullptr;
    if (!widget)
        return;
    m_context = std::make_unique<PaintContext>(widget);
    if (auto* dialog = qobject_cast<DialogWindow*>(widget))
        m_context->painter.translate(dialog->Client()->pos());
}

CPaintDC::~CPaintDC() = default;

WPARAM CPaintDC::GetSafeHdc() const
{
    return m_context ? reinterpret_cast<WPARAM>(&m_context->painter) : 0;
}

void CPaintDC::DrawIcon(int x, int y, HICON icon)
{
    if (!m_context || !icon)
        return;
    m_context->painter.drawPixmap(x, y, IconOf(icon).pixmap(GetSystemMetrics(SM_CXICON)));
}
