/*
 * Draws and handles the edit field itself whenever its shown name is not plain, and otherwise
 * defers to QLineEdit. Place lays a NameLine into the contents area and keeps a horizontal scroll
 * that follows the caret. Painting, the input method's cursor rectangle and every mouse hit test
 * go through Place, so all of them agree on where each character sits. The preedit captured from
 * input method events feeds the next layout.
 */
#include "NameEdit.h"

#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>

namespace {

// QLineEdit's own margins inside its contents rectangle.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

}  // namespace

NameEdit::NameEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    // The drawing follows the caret and the selection, which QLineEdit only
    // repaints where it draws them itself.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { update(); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { update(); });
    connect(this, &QLineEdit::textChanged, this, [this] { update(); });
}

void NameEdit::ShowMember(const QString& text, ShownName shown)
{
    m_memberText = text;
    m_memberShown = std::move(shown);
    update();
}

ShownName NameEdit::Shown() const
{
    const QString current = text();
    if (current == m_memberText)
        return m_memberShown;
    // ShowName works on UTF-8 bytes. The array stays alive for as long as the view passed to it.
    const QByteArray utf8 = current.toUtf8();
    return ShowName(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

bool NameEdit::DrawsItself() const
{
    // Recomputed on every call, so every paint and mouse event rebuilds the marks.
    return !Shown().IsPlain();
}

NameEdit::Placed NameEdit::Place() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    // The contents rectangle, less the set text margins and QLineEdit's own padding, so the
    // self-drawn text sits where QLineEdit would put it.
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    area = area.marginsRemoved(textMargins());
    area.adjust(kHorizontalMargin, kVerticalMargin, -kHorizontalMargin, -kVerticalMargin);

    Placed placed;
    placed.area = area;
    placed.line = std::make_unique<NameLine>(Shown(), font(), NameColours::Of(palette(), false), m_preedit);
    const NameLine& line = *placed.line;
    // Scrolled so that the caret stays in sight, as QLineEdit scrolls.
    const qreal caretX = line.CursorX(cursorPosition());
    const qreal width = area.width();
    if (line.Width() <= width)
        m_scroll = 0;
    else if (caretX - m_scroll > width)
        m_scroll = caretX - width;
    else if (caretX < m_scroll)
        m_scroll = caretX;
    else if (line.Width() - m_scroll < width)
        m_scroll = line.Width() - width;
    const qreal top = area.top() + (area.height() - line.Height()) / 2;
    placed.topLeft = QPointF(area.left() - m_scroll, top);
    return placed;
}

void NameEdit::paintEvent(QPaintEvent* event)
{
    if (!DrawsItself()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    const Placed placed = Place();
    painter.setClipRect(placed.area);
    QList<QTextLayout::FormatRange> selection;
    if (hasSelectedText()) {
        const int first = selectionStart();
        const int last = selectionEnd();
        QTextCharFormat selected;
        selected.setBackground(palette().brush(QPalette::Highlight));
        selected.setForeground(palette().brush(QPalette::HighlightedText));
        // The selection bounds are text positions, mapped into the line's own positions for the
        // format range.
        const int start = placed.line->LinePosition(first);
        selection.append({start, placed.line->LinePosition(last) - start, selected});
    }
    placed.line->Draw(painter, placed.topLeft, selection);
    if (hasFocus() && !isReadOnly() && !hasSelectedText()) {
        // During a preedit the caret sits inside it, at the preedit's start plus the input
        // method's cursor offset. Otherwise it sits at the text caret.
        const int caret = placed.line->PreeditStart() >= 0 ? placed.line->PreeditStart() + m_preedit.cursor
                                                            : placed.line->LinePosition(cursorPosition());
        placed.line->DrawCaret(painter, placed.topLeft, caret,
                               style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
    }
}

void NameEdit::inputMethodEvent(QInputMethodEvent* event)
{
    QLineEdit::inputMethodEvent(event);
    // Reset first, so an event that ends composition leaves no stale preedit drawn.
    m_preedit = Preedit();
    if (event->preeditString().isEmpty()) {
        update();
        return;
    }
    m_preedit.text = event->preeditString();
    m_preedit.at = cursorPosition();
    // The caret defaults to the preedit's end unless a Cursor attribute places it.
    m_preedit.cursor = static_cast<int>(m_preedit.text.size());
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor)
            m_preedit.cursor = attribute.start;
        if (attribute.type != QInputMethodEvent::TextFormat)
            continue;
        const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
        // Only valid character formats are kept, each with its range within the preedit.
        if (format.isValid())
            m_preedit.formats.append({attribute.start, attribute.length, format});
    }
    update();
}

QVariant NameEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // When the field draws itself, the input method places its window by the drawn caret.
    if (query != Qt::ImCursorRectangle || !DrawsItself())
        return QLineEdit::inputMethodQuery(query);
    const Placed placed = Place();
    const qreal x = placed.topLeft.x() + placed.line->CursorX(cursorPosition());
    return QRectF(x, placed.topLeft.y(), 1, placed.line->Height()).toRect();
}

int NameEdit::PositionAt(const QPoint& point) const
{
    const Placed placed = Place();
    return placed.line->TextPositionAt(point.x() - placed.topLeft.x());
}

void NameEdit::mousePressEvent(QMouseEvent* event)
{
    if (!DrawsItself() || event->button() != Qt::LeftButton) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    const int position = PositionAt(event->position().toPoint());
    if (event->modifiers() & Qt::ShiftModifier) {
        // The length is negative when the click lies left of the anchor.
        setSelection(m_anchor, position - m_anchor);
        return;
    }
    // A plain press sets the anchor that drags and shift-clicks select from.
    m_anchor = position;
    setCursorPosition(position);
}

void NameEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (!DrawsItself() || !(event->buttons() & Qt::LeftButton)) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    setSelection(m_anchor, PositionAt(event->position().toPoint()) - m_anchor);
}

void NameEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!DrawsItself() || event->button() != Qt::LeftButton) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    const int position = PositionAt(event->position().toPoint());
    // For example, in "my file" a click at 4 is not at a word start, so start moves back to 3. The
    // next boundary is 7, which selects "file".
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text());
    words.setPosition(position);
    qsizetype start = position;
    if (!words.isAtBoundary() || !(words.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
        start = std::max<qsizetype>(0, words.toPreviousBoundary());
    words.setPosition(position);
    qsizetype end = words.toNextBoundary();
    // At the end of the text there is no next boundary (-1), so the word runs to the end.
    if (end < 0)
        end = text().size();
    if (end <= start)
        return;
    m_anchor = static_cast<int>(start);
    setSelection(static_cast<int>(start), static_cast<int>(end - start));
}
