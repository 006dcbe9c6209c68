#pragma once
// The list box control: a list view over its own file-list model. The model
// holds the selection; the view shows it and reports the user's changes.

#include "FileList.h"
#include "FileListItemModel.h"
#include "SelectionAnnouncer.h"

#include <QElapsedTimer>
#include <QListView>
#include <QSize>
#include <QString>

class ListBoxView : public QListView {
    Q_OBJECT
public:
    explicit ListBoxView(QWidget* parent = nullptr);

    FileList& List() { return m_list; }
    // Drawn after each name, and read to assistive technology with it.
    void SetEntryNotes(const EntryNotes* notes);

    // Letters typed into the list: the next entry that begins with them, by
    // the list's own keys.
    void keyboardSearch(const QString& search) override;

signals:
    // Any double click in the control, on an entry or not.
    void listDoubleClicked();

protected:
    bool event(QEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void doItemsLayout() override;
    bool viewportEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Assistive technology hears of these through the announcer, once.
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void FollowModelSoon();
    void FollowModelNow();
    void ShowModelSelection();
    void ShowRow(const QModelIndex& index);
    void TakeViewSelection();
    int SearchTyped(const QString& search);
    bool RowsKeepTheirPlaces(const QModelIndex& changed) const;

    FileList m_list;
    FileListItemModel m_model;
    bool m_showing = false;
    bool m_followQueued = false;
    // The size every row took at the last layout, the last row's.
    QSize m_sampleSize;
    QString m_typed;
    QElapsedTimer m_sinceTyped;
    SelectionAnnouncer m_announcer{*this};
};
