#include "FileNameDelegate.h"

#include "NameLine.h"
#include "NameMarks.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

namespace {

// Printable ASCII with no space at either end: nothing to mark, the common
// case, decided without reading the name.
bool IsPlainAscii(std::string_view name)
{
    if (name.empty())
        return true;
    if (name.front() == ' ' || name.back() == ' ')
        return false;
    for (const char ch : name) {
        if (ch < 0x20 || ch > 0x7E)
            return false;
    }
    return true;
}

}  // namespace

FileNameDelegate::FileNameDelegate(const FileList& list, QObject* parent) : QStyledItemDelegate(parent), m_list(list) {}

void FileNameDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const std::string_view name = m_list.CommittedText(index.row());
    const std::string note = m_notes ? m_notes->NoteFor(name) : std::string();
    if (note.empty() && IsPlainAscii(name)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const ShownName shown = ShowName(name, m_list.Lean());
    if (note.empty() && shown.IsPlain()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    PaintLine(painter, option, index, shown, note);
}

// The row's background as the style draws it, then the name with its marks,
// then the note after a gap, in the tag's colour, so that it never reads as
// part of the name.
void FileNameDelegate::PaintLine(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                 const ShownName& shown, const std::string& note) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    item.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    area.adjust(margin, 0, -margin, 0);
    const bool selected = option.state & QStyle::State_Selected;
    const NameColours colours = NameColours::Of(option.palette, selected);
    const NameLine line(shown, item.font, colours);
    const QPointF origin(area.left(), area.top() + (area.height() - line.Height()) / 2);
    painter->save();
    painter->setClipRect(area);
    line.Draw(*painter, origin);
    if (!note.empty()) {
        const QFontMetricsF metrics(item.font);
        const qreal gap = metrics.horizontalAdvance(QChar(0x3000));  // an ideographic space
        painter->setFont(item.font);
        painter->setPen(colours.tag);
        painter->drawText(QPointF(origin.x() + line.Width() + gap, origin.y() + line.Ascent()),
                          QString::fromStdString(note));
    }
    painter->restore();
}
