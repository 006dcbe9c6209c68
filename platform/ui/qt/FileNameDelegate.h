#pragma once
// Draws the list's rows: a name with something to mark (NameMarks) with its
// marks and its encoding's tag, read with the list's lean; any other name as
// Qt's own delegate draws it. Only the rows in sight are drawn, so a list of
// 1,000,000 names costs no more than before.

#include "EntryNotes.h"
#include "FileList.h"
#include "NameMarks.h"

#include <QStyledItemDelegate>

class FileNameDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    FileNameDelegate(const FileList& list, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void SetNotes(const EntryNotes* notes) { m_notes = notes; }

private:
    void PaintLine(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                   const ShownName& shown, const std::string& note) const;

    const FileList& m_list;
    const EntryNotes* m_notes = nullptr;
};
