#pragma once
// What assistive technology hears of a list's selection: one announcement of
// where the selection ended up once a handler is done, not every step it took
// on the way (a rename selects entry 0 as the focus comes back, replaces the
// entry, then selects the next one). Internal to the framework.

#include <QString>

class QAbstractItemView;

class SelectionAnnouncer {
public:
    explicit SelectionAnnouncer(QAbstractItemView& view) : m_view(view) {}

    // The selection or the current entry moved; the announcement follows
    // when the event loop next runs.
    void Changed();

private:
    void Announce();

    QAbstractItemView& m_view;
    bool m_queued = false;
    int m_announcedRow = -1;
    QString m_announcedText;
};
