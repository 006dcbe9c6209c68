/*
 * Coalesces selection changes. Changed queues one call to Announce on the view's event loop.
 * Announce compares the first selected row and its text with what was last announced, then sends
 * accessibility events for removal, addition and focus.
 */
#include "SelectionAnnouncer.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QItemSelectionModel>
#include <QMetaObject>

namespace {

void Tell(QAbstractItemView& view, QAccessible::Event type, int row)
{
    QAccessibleEvent event(&view, type);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void SelectionAnnouncer::Changed()
{
    if (m_queued)
        return;
    m_queued = true;
    // Thanks to m_queued, any number of changes before the loop runs produce one announcement.
    QMetaObject::invokeMethod(&m_view, [this] { Announce(); }, Qt::QueuedConnection);
}

void SelectionAnnouncer::Announce()
{
    m_queued = false;
    const QModelIndexList rows = m_view.selectionModel() ? m_view.selectionModel()->selectedRows() : QModelIndexList();
    const int row = rows.isEmpty() ? -1 : rows.first().row();
    const QString text = row < 0 ? QString() : rows.first().data().toString();
    // The same entry, under the same name, is no news.
    if (row == m_announcedRow && text == m_announcedText)
        return;
    const int count = m_view.model() ? m_view.model()->rowCount() : 0;
    const int previous = m_announcedRow;
    m_announcedRow = row;
    m_announcedText = text;
    // The state is kept even with no assistive technology active, so a later change is compared
    // with the real last selection.
    if (!QAccessible::isActive())
        return;
    // The old row is reported removed only while it still lies within the model's rows.
    if (previous >= 0 && previous < count && previous != row)
        Tell(m_view, QAccessible::SelectionRemove, previous);
    if (row < 0)
        return;
    Tell(m_view, QAccessible::SelectionAdd, row);
    if (m_view.hasFocus())
        Tell(m_view, QAccessible::Focus, row);
}
