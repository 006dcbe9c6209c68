/*
 * Turns a name and its marks into one display string and lays it out as a single left-to-right Qt
 * text line. The constructor walks the marks in order. It copies the characters between marks,
 * replaces or decorates each marked span, puts the input method's preedit in at its position and
 * adds the tag. Every step goes through Append, which grows the line, its format ranges and
 * m_toLine together. Right-to-left runs are tracked while building, so a left-to-right mark closes
 * each one. CursorX, TextPositionAt, Draw's boxes and a caller's selection all rely on m_toLine,
 * which maps a text position to a line position.
 */
#include "NameLine.h"

#include "VisibleMarks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QTextLine>

namespace {

constexpr qreal kLabelScale = 0.72;
constexpr char16_t kLeftToRightMark = 0x200E;

QTextCharFormat Coloured(const QColor& colour)
{
    QTextCharFormat format;
    format.setForeground(colour);
    return format;
}

QTextCharFormat Small(const QFont& font, const QColor& colour)
{
    QTextCharFormat format = Coloured(colour);
    QFont small = font;
    // Point-sized fonts shrink by kLabelScale. A pixel-sized font has no point size, so it gets 8
    // points here, replaced at once by its own pixel size, scaled, truncated and floored at 6: 11
    // px gives 7.92, so 7; 8 px gives 5.76, so 5, then raised to 6.
    small.setPointSizeF(font.pointSizeF() > 0 ? font.pointSizeF() * kLabelScale : 8);
    if (font.pixelSize() > 0)
        small.setPixelSize(std::max(6, static_cast<int>(font.pixelSize() * kLabelScale)));
    format.setFont(small);
    return format;
}

bool IsRightToLeft(const QString& text, int at)
{
    // A high surrogate with its partner after it is read as one code point, so right-to-left
    // letters outside the basic plane count; a lone surrogate is tested as its own unit.
    const char32_t ch = text.at(at).isHighSurrogate() && at + 1 < text.size()
                            ? QChar::surrogateToUcs4(text.at(at), text.at(at + 1))
                            : text.at(at).unicode();
    return IsRightToLeftLetter(ch);
}

}  // namespace

NameColours NameColours::Of(const QPalette& palette, bool selected)
{
    // The text colour follows the palette; the mark, tag and tint colours are fixed, with a
    // separate set for the selected state.
    if (selected)
        return {palette.color(QPalette::HighlightedText), QColor(0xC8, 0xE6, 0xFF), QColor(0xE0, 0xE0, 0xE0),
                QColor(0xFF, 0xFF, 0xFF, 0x38)};
    return {palette.color(QPalette::Text), QColor(0x00, 0x5F, 0xB8), QColor(0x70, 0x70, 0x70), QColor(0xDD, 0xEC, 0xFF)};
}

NameLine::NameLine(const ShownName& shown, const QFont& font, const NameColours& colours, const Preedit& preedit)
    : m_text(QString::fromUtf8(shown.text.data(), static_cast<qsizetype>(shown.text.size()))),
      m_preedit(preedit),
      m_markColour(colours.mark)
{
    // Code points, as the marks count, to UTF-16 positions of the text.
    std::vector<int> unitOf;
    // Each entry is the UTF-16 index where a code point starts, so low surrogates are skipped; the
    // extra last entry is the text's length. For "a", a surrogate pair, "b" the entries are 0, 1,
    // 3, 4.
    for (int i = 0; i < m_text.size(); ++i) {
        if (!m_text.at(i).isLowSurrogate())
            unitOf.push_back(i);
    }
    unitOf.push_back(static_cast<int>(m_text.size()));
    // A code point past the end is clamped to the last entry, the text's length, so a mark
    // reaching beyond the text ends at its end.
    const auto unit = [&unitOf](std::size_t codePoint) { return unitOf[std::min(codePoint, unitOf.size() - 1)]; };

    const MarkFormats formats = MarkFormats::For(font, colours);
    std::size_t next = 0;
    // The gaps assume marks in ascending, non-overlapping order; a mark starting before next
    // copies no gap.
    for (const NameMark& mark : shown.marks) {
        AppendCharacters(unit(next), unit(mark.first));
        AppendMark(mark, unit(mark.first), unit(mark.first + mark.count), formats);
        next = mark.first + mark.count;
    }
    AppendCharacters(unit(next), static_cast<int>(m_text.size()));
    // A preedit after the last character has no character to precede, so it is placed here.
    AppendPreeditAt(static_cast<int>(m_text.size()));
    EndRightToLeft();
    // The entry for position length is pushed after the name but before the tag, so the caret at
    // the end stands before the tag and no text position maps into it.
    m_toLine.push_back(static_cast<int>(m_line.size()));
    AppendTag(shown.tag, formats.tag);
    LayOut(font);
}

NameLine::MarkFormats NameLine::MarkFormats::For(const QFont& font, const NameColours& colours)
{
    MarkFormats formats;
    formats.label = Coloured(colours.mark);
    formats.code = Small(font, colours.mark);
    formats.pieces = Coloured(colours.mark);
    // Letters built from pieces keep their own characters, shown with a dotted underline over the
    // tint; stacked ones get a wavy underline instead.
    formats.pieces.setUnderlineStyle(QTextCharFormat::DotLine);
    formats.pieces.setUnderlineColor(colours.mark);
    formats.pieces.setBackground(colours.tint);
    formats.stacked = formats.pieces;
    formats.stacked.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    formats.tag = Small(font, colours.tag);
    return formats;
}

// The characters from..to as they are, with the preedit where it stands.
void NameLine::AppendCharacters(int from, int to)
{
    for (int i = from; i < to;) {
        AppendPreeditAt(i);
        // A surrogate pair is copied whole unless its low half lies at or past to; then only the
        // high half goes.
        const int length = m_text.at(i).isHighSurrogate() && i + 1 < to ? 2 : 1;
        AppendCharacter(i, length);
        i += length;
    }
}

// Spaces after a right-to-left letter wait: before another such letter they
// belong to its phrase, before anything else a left-to-right mark goes
// first, so a number or an extension after Hebrew stays after it.
void NameLine::AppendCharacter(int at, int length)
{
    // Example: two Hebrew letters, a space and "1" give the letters, a left-to-right mark, the
    // space, then "1"; text positions 0 to 4 map to line positions 0, 1, 3, 4 and 5.
    if (m_inRightToLeft && m_text.at(at) == u' ') {
        ++m_waitingSpaces;
        return;
    }
    if (IsRightToLeft(m_text, at)) {
        AppendWaitingSpaces();
        m_inRightToLeft = true;
    } else {
        EndRightToLeft();
    }
    // A surrogate pair's two positions map to its start and to just after it.
    Append(m_text.mid(at, length), length, nullptr);
}

void NameLine::AppendWaitingSpaces()
{
    for (; m_waitingSpaces > 0; --m_waitingSpaces)
        Append(QStringLiteral(" "), 1, nullptr);
}

void NameLine::EndRightToLeft()
{
    // The mark takes no text position, so the caret never lands between it and the run; the
    // waiting spaces go after it.
    if (m_inRightToLeft)
        Append(QString(QChar(kLeftToRightMark)), 0, nullptr);
    AppendWaitingSpaces();
    m_inRightToLeft = false;
}

void NameLine::AppendPreeditAt(int position)
{
    // The preedit goes in at most once: once m_preeditStart is set, later calls, including the one
    // at the end of the text, do nothing.
    if (m_preedit.at != position || m_preedit.text.isEmpty() || m_preeditStart >= 0)
        return;
    EndRightToLeft();
    m_preeditStart = static_cast<int>(m_line.size());
    Append(m_preedit.text, 0, nullptr);
    // The input method's ranges are relative to the preedit; shifting them by its start makes them
    // line positions.
    for (QTextLayout::FormatRange range : m_preedit.formats) {
        range.start += m_preeditStart;
        m_formats.append(range);
    }
}

void NameLine::AppendMark(const NameMark& mark, int from, int to, const MarkFormats& formats)
{
    AppendPreeditAt(from);
    EndRightToLeft();
    const QString label = QString::fromUtf8(mark.label.data(), static_cast<qsizetype>(mark.label.size()));
    const int start = static_cast<int>(m_line.size());
    switch (mark.kind) {
    case MarkKind::Picture:
    case MarkKind::EdgeSpace:
        // All the mark's text units map to the label, the first to its start and the rest to its
        // end, so the caret passes the label as one character.
        Append(label, to - from, &formats.label);
        return;
    case MarkKind::Code:
        // The padding spaces lie inside the box recorded next, so its frame leaves room around the
        // small label.
        Append(u' ' + label + u' ', to - from, &formats.code);
        m_boxes.push_back({start, static_cast<int>(m_line.size())});
        return;
    case MarkKind::Decomposed:
    case MarkKind::Stacked:
        // These keep their characters, with right-to-left handling and preedit, and the run is
        // closed so the format span ends with the letters.
        AppendCharacters(from, to);
        EndRightToLeft();
        m_formats.append({start, static_cast<int>(m_line.size()) - start,
                          mark.kind == MarkKind::Stacked ? formats.stacked : formats.pieces});
        return;
    }
}

void NameLine::AppendTag(const std::string& tag, const QTextCharFormat& format)
{
    if (tag.empty())
        return;
    // Two spaces separate the tag from the name. It bypasses Append, so it gets no text positions.
    const QString text = QStringLiteral("  [") + QString::fromStdString(tag) + u']';
    m_formats.append({static_cast<int>(m_line.size()), static_cast<int>(text.size()), format});
    m_line += text;
}

void NameLine::LayOut(const QFont& font)
{
    m_layout.setText(m_line);
    m_layout.setFont(font);
    QTextOption option;
    // Trailing spaces count, so a name ending in spaces has width and caret places past them.
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    m_layout.setTextOption(option);
    m_layout.setFormats(m_formats);
    m_layout.beginLayout();
    QTextLine line = m_layout.createLine();
    if (line.isValid())
        line.setPosition(QPointF(0, 0));
    m_layout.endLayout();
}

// textLength characters of the name stand for piece on the line: a mark's
// label stands for its character, the preedit and the marks of direction
// for none.
void NameLine::Append(const QString& piece, int textLength, const QTextCharFormat* format)
{
    const int start = static_cast<int>(m_line.size());
    // Example: a label of 3 units at line position 10 standing for 2 text units pushes 10 and 13.
    for (int i = 0; i < textLength; ++i)
        m_toLine.push_back(start + (i == 0 ? 0 : static_cast<int>(piece.size())));
    m_line += piece;
    if (format)
        m_formats.append({start, static_cast<int>(piece.size()), *format});
}

int NameLine::LinePosition(int textPosition) const
{
    if (m_toLine.empty())
        return 0;
    const int last = static_cast<int>(m_toLine.size()) - 1;
    // Positions outside 0..length are clamped, so -1 gives the start and anything past the end
    // gives the end.
    return m_toLine[static_cast<size_t>(std::clamp(textPosition, 0, last))];
}

qreal NameLine::CursorX(int textPosition) const
{
    const QTextLine line = m_layout.lineAt(0);
    return line.isValid() ? line.cursorToX(LinePosition(textPosition)) : 0;
}

int NameLine::TextPositionAt(qreal x) const
{
    int best = 0;
    qreal bestDistance = -1;
    // This is a linear search over every text position; because of strict less-than, a tie goes to
    // the earlier position. Later positions under a label share its end's x.
    for (int position = 0; position < static_cast<int>(m_toLine.size()); ++position) {
        const qreal distance = std::abs(CursorX(position) - x);
        if (bestDistance < 0 || distance < bestDistance) {
            best = position;
            bestDistance = distance;
        }
    }
    return best;
}

qreal NameLine::Width() const
{
    const QTextLine line = m_layout.lineAt(0);
    return line.isValid() ? line.naturalTextWidth() : 0;
}

qreal NameLine::Height() const
{
    const QTextLine line = m_layout.lineAt(0);
    return line.isValid() ? line.height() : 0;
}

qreal NameLine::Ascent() const
{
    const QTextLine line = m_layout.lineAt(0);
    return line.isValid() ? line.ascent() : 0;
}

void NameLine::Draw(QPainter& painter, const QPointF& topLeft, const QList<QTextLayout::FormatRange>& extra) const
{
    m_layout.draw(&painter, topLeft, QList<QTextLayout::FormatRange>(extra));
    const QTextLine line = m_layout.lineAt(0);
    if (!line.isValid())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_markColour, 1));
    painter.setBrush(Qt::NoBrush);
    // Boxes stand 15% of the line height in from top and bottom and half a pixel in from each
    // side.
    const qreal inset = line.height() * 0.15;
    for (const Box& box : m_boxes) {
        const qreal left = topLeft.x() + line.cursorToX(box.start) + 0.5;
        const qreal right = topLeft.x() + line.cursorToX(box.end) - 0.5;
        painter.drawRoundedRect(QRectF(left, topLeft.y() + inset, right - left, line.height() - 2 * inset), 2, 2);
    }
    painter.restore();
}

void NameLine::DrawCaret(QPainter& painter, const QPointF& topLeft, int linePosition, int width) const
{
    // linePosition is a position on the line, not in the text; a text position goes through
    // LinePosition first.
    m_layout.drawCursor(&painter, topLeft, linePosition, width);
}
