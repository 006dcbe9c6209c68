#pragma once
// A name laid out for drawing with its marks (NameMarks): each mark's label
// in the place of its character, a code in a box, letters built from pieces
// underlined, the encoding's tag after the name, all in the marks' colours;
// the name's characters otherwise as they are, left to right, with no bidi
// control acting. Positions in the name's text (UTF-16, as a QString counts)
// map to places on the line and back, so a field can put its caret, its
// selection and an input method's preedit where they belong.

#include "NameMarks.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <string>
#include <vector>

class QPainter;

class QPalette;

struct NameColours {
    QColor text;
    QColor mark;
    QColor tag;
    QColor tint;  // behind letters built from pieces

    // The marks' blue and the tag's grey, lighter on a selection's highlight.
    static NameColours Of(const QPalette& palette, bool selected);
};

// What an input method is composing, shown at the caret.
struct Preedit {
    QString text;
    int at = -1;      // text position it stands at; -1 for none
    int cursor = 0;   // the input method's caret inside it
    QList<QTextLayout::FormatRange> formats;  // relative to the preedit's start
};

class NameLine {
public:
    NameLine(const ShownName& shown, const QFont& font, const NameColours& colours, const Preedit& preedit = {});
    NameLine(const NameLine&) = delete;
    NameLine& operator=(const NameLine&) = delete;

    // The place on the line of a text position (0..length), where the caret
    // stands before that character.
    qreal CursorX(int textPosition) const;
    // The text position nearest x; a mark's label counts as its character.
    int TextPositionAt(qreal x) const;
    // The line position of a text position, for a selection or the caret.
    int LinePosition(int textPosition) const;
    int PreeditStart() const { return m_preeditStart; }

    qreal Width() const;
    qreal Height() const;
    qreal Ascent() const;

    // Draws at topLeft; extra ranges (a selection) are in line positions.
    void Draw(QPainter& painter, const QPointF& topLeft, const QList<QTextLayout::FormatRange>& extra = {}) const;
    // The caret, at a line position.
    void DrawCaret(QPainter& painter, const QPointF& topLeft, int linePosition, int width) const;

private:
    struct Box {
        int start;
        int end;
    };
    struct MarkFormats {
        QTextCharFormat label;
        QTextCharFormat code;
        QTextCharFormat pieces;
        QTextCharFormat stacked;
        QTextCharFormat tag;

        static MarkFormats For(const QFont& font, const NameColours& colours);
    };

    void AppendCharacters(int from, int to);
    void AppendCharacter(int at, int length);
    void AppendWaitingSpaces();
    void EndRightToLeft();
    void AppendPreeditAt(int position);
    void AppendMark(const NameMark& mark, int from, int to, const MarkFormats& formats);
    void AppendTag(const std::string& tag, const QTextCharFormat& format);
    void Append(const QString& piece, int textLength, const QTextCharFormat* format);
    void LayOut(const QFont& font);

    const QString m_text;
    const Preedit m_preedit;
    // While the line is built: a right-to-left stretch is open, and spaces
    // after it wait to learn whether they belong to it.
    bool m_inRightToLeft = false;
    int m_waitingSpaces = 0;

    QTextLayout m_layout;
    QString m_line;
    QList<QTextLayout::FormatRange> m_formats;
    std::vector<int> m_toLine;  // by text position, length + 1 entries
    std::vector<Box> m_boxes;
    QColor m_markColour;
    int m_preeditStart = -1;
};
