#include "ListBoxView.h"

#include "FileNameDelegate.h"
#include "QtText.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QMouseEvent>

namespace {

// Events after which the person acts on what the view shows, so it must
// show the model's selection by then.
bool IsInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

// "aaa" typed quickly steps through the entries that begin with "a".
bool OneLetterRepeated(const QString& typed)
{
    for (const QChar ch : typed) {
        if (ch != typed.front())
            return false;
    }
    return true;
}

}  // namespace

ListBoxView::ListBoxView(QWidget* parent) : QListView(parent), m_model(m_list)
{
    setModel(&m_model);
    setItemDelegate(new FileNameDelegate(m_list, this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setTabKeyNavigation(false);

    connect(&m_model, &FileListItemModel::modelSelectionChanged, this, [this] { FollowModelSoon(); });
    connect(&m_model, &FileListItemModel::structureChanged, this, [this] { FollowModelSoon(); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { TakeViewSelection(); });
}

bool ListBoxView::event(QEvent* event)
{
    if (IsInput(event))
        FollowModelNow();
    return QListView::event(event);
}

bool ListBoxView::viewportEvent(QEvent* event)
{
    if (IsInput(event))
        FollowModelNow();
    return QListView::viewportEvent(event);
}

// QListView lays out every row again when any row's text changes, which at
// 1,000,000 entries is most of a rename's time. With uniform item sizes no
// row's text but the last one's moves any row: every row takes the size of
// that sample row, measured at each layout. So one changed row is only
// redrawn, unless it is the last and its new size would move the rows.
void ListBoxView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    if (uniformItemSizes() && topLeft == bottomRight && RowsKeepTheirPlaces(topLeft)) {
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    QListView::dataChanged(topLeft, bottomRight, roles);
}

void ListBoxView::doItemsLayout()
{
    QListView::doItemsLayout();
    const int rows = m_model.rowCount();
    m_sampleSize = rows > 0 ? sizeHintForIndex(m_model.index(rows - 1)) : QSize();
}

// The rows are as tall as the sample and reach across the view, wider only
// where the sample is wider than that: a new size for the last row that
// keeps its height, while neither it nor the old one is wider than the view,
// moves nothing.
bool ListBoxView::RowsKeepTheirPlaces(const QModelIndex& changed) const
{
    if (changed.row() != m_model.rowCount() - 1)
        return true;
    if (!m_sampleSize.isValid())
        return false;
    const QSize size = sizeHintForIndex(changed);
    if (size == m_sampleSize)
        return true;
    const int across = viewport()->width() - 2 * spacing();
    return size.height() == m_sampleSize.height() && size.width() <= across && m_sampleSize.width() <= across;
}

void ListBoxView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit listDoubleClicked();
}

// A command changes the list's selection more than once in one go (the focus
// handler selects entry 0 as a dialog closes, the rename command then the
// next entry): the view shows only where it ends, once the command is done,
// so a screen reader hears of one selection and the list scrolls once. The
// call is posted ahead of the repaint, which Qt posts at low priority.
void ListBoxView::FollowModelSoon()
{
    if (m_followQueued)
        return;
    m_followQueued = true;
    QMetaObject::invokeMethod(this, &ListBoxView::FollowModelNow, Qt::QueuedConnection);
}

void ListBoxView::FollowModelNow()
{
    if (!m_followQueued)
        return;
    m_followQueued = false;
    ShowModelSelection();
}

void ListBoxView::ShowModelSelection()
{
    m_showing = true;
    const int row = m_list.CommittedSelection();
    if (row < 0 || row >= m_list.CommittedCount()) {
        if (selectionModel()->hasSelection())
            selectionModel()->clearSelection();
    } else {
        const QModelIndex index = m_model.index(row);
        if (selectionModel()->currentIndex() != index || !selectionModel()->isSelected(index))
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        ShowRow(index);
    }
    m_showing = false;
}

// Scrolling asks the view for the place of every row once the rows have
// changed: only when the row is not already in sight.
void ListBoxView::ShowRow(const QModelIndex& index)
{
    if (viewport()->rect().contains(visualRect(index)))
        return;
    scrollTo(index);
}

void ListBoxView::TakeViewSelection()
{
    // While the view has yet to follow the model, a change it makes itself
    // (rows removed under its old selection) is not the person's choice.
    if (m_showing || m_followQueued)
        return;
    const QModelIndexList rows = selectionModel()->selectedRows();
    m_list.SetCurSelFromView(rows.isEmpty() ? -1 : rows.first().row());
}

void ListBoxView::SetEntryNotes(const EntryNotes* notes)
{
    static_cast<FileNameDelegate*>(itemDelegate())->SetNotes(notes);
    m_model.SetNotes(notes);
    viewport()->update();
}

void ListBoxView::keyboardSearch(const QString& search)
{
    if (search.isEmpty())
        return;
    const int found = SearchTyped(search);
    if (found == FileList::LB_ERR)
        return;
    const QModelIndex index = m_model.index(found);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    ShowRow(index);
}

// Letters typed within the platform's key-input interval make one run. A new
// run looks from the entry after the selected one; a run that goes on looks
// from the selected entry itself, which may begin with the longer text too.
int ListBoxView::SearchTyped(const QString& search)
{
    const bool continues =
        m_sinceTyped.isValid() && m_sinceTyped.elapsed() <= QApplication::keyboardInputInterval();
    m_sinceTyped.start();
    m_typed = continues ? m_typed + search : search;
    const int current = m_list.CommittedSelection();
    if (!continues)
        return m_list.FindString(current, FromQString(m_typed));
    if (OneLetterRepeated(m_typed))
        return m_list.FindString(current, FromQString(m_typed.left(1)));
    return m_list.FindString(current - 1, FromQString(m_typed));
}

void ListBoxView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Past QListView's own, which tells assistive technology at every step.
    QAbstractItemView::selectionChanged(selected, deselected);
    m_announcer.Changed();
}

void ListBoxView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QAbstractItemView::currentChanged(current, previous);
    m_announcer.Changed();
}
