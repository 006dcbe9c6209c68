#include "FileListItemModel.h"

#include "QtText.h"

FileListItemModel::FileListItemModel(FileList& list, QObject* parent)
    : QAbstractListModel(parent), m_list(list)
{
    m_list.SetObserver(this);
}

int FileListItemModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return m_list.CommittedCount();
}

QVariant FileListItemModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    if (index.row() < 0 || index.row() >= m_list.CommittedCount())
        return {};
    // Marked: a row is one line, a name holding a line break or a bidi
    // control says so to whoever reads the text (a screen reader), and the
    // entry's bytes stay as they are for the rename. The rows are drawn with
    // their marks by FileNameDelegate.
    const std::string_view entry = m_list.CommittedText(index.row());
    const QString name = ToQString(CString::FromBytes(entry, m_list.Lean()), TextShown::Marked);
    const std::string note = m_notes ? m_notes->NoteFor(entry) : std::string();
    if (note.empty())
        return name;
    return name + QLatin1Char(' ') + QString::fromStdString(note);
}

void FileListItemModel::BeginReset()
{
    beginResetModel();
    // The list ends a reset at its next commit, which the framework makes
    // after every command; this one ends it before anything is drawn should
    // the change have come from elsewhere.
    QMetaObject::invokeMethod(this, [this] { m_list.Commit(); }, Qt::QueuedConnection);
}

void FileListItemModel::EndReset()
{
    endResetModel();
    emit structureChanged();
}

void FileListItemModel::BeginInsert(int first, int last) { beginInsertRows(QModelIndex(), first, last); }

void FileListItemModel::EndInsert()
{
    endInsertRows();
    emit structureChanged();
}

void FileListItemModel::BeginRemove(int index) { beginRemoveRows(QModelIndex(), index, index); }

void FileListItemModel::EndRemove()
{
    endRemoveRows();
    emit structureChanged();
}

// A row's text only: the view redraws that row and lays out nothing.
void FileListItemModel::Replaced(int index)
{
    const QModelIndex changed = this->index(index);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

void FileListItemModel::SelectionChanged(int index) { emit modelSelectionChanged(index); }
