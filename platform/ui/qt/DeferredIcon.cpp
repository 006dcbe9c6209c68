/*
 * Each drawing or measuring call goes through Made, which runs the maker once and keeps its icon
 * for every later call.
 */
#include "DeferredIcon.h"

void DeferredIcon::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    Made().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap DeferredIcon::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return Made().pixmap(size, mode, state);
}

QSize DeferredIcon::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return Made().actualSize(size, mode, state);
}

QIconEngine* DeferredIcon::clone() const
{
    // The copy takes the maker and any icon already made.
    return new DeferredIcon(*this);
}

QIcon& DeferredIcon::Made()
{
    if (!m_icon)
        m_icon = m_make();
    return *m_icon;
}
