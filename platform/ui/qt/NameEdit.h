#pragma once
// The edit control. Its text is always the characters it holds; where that
// text has something a person could not otherwise see or tell apart (NameMarks:
// a control, a bidi or invisible character, a space at an edge, letters built
// from pieces, or a name's legacy encoding), the field draws the marks itself,
// over and beside the characters, and places its caret, its selection, clicks
// and an input method's preedit by that drawing. A text with nothing to mark
// is drawn and handled by QLineEdit as ever.
//
// A field filled from a member (UpdateData) is told the member's marks, since
// the text alone cannot say which U+FFFD was an undecodable byte or which
// encoding the name was read in; once the text is edited, the marks come from
// the text.

#include "NameLine.h"
#include "NameMarks.h"

#include <QLineEdit>

#include <memory>

class NameEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NameEdit(const QString& text, QWidget* parent = nullptr);

    // text is what the field shows for a member, shown its marks.
    void ShowMember(const QString& text, ShownName shown);

    // What the field draws for its current text.
    ShownName Shown() const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct Placed {
        std::unique_ptr<NameLine> line;
        QRect area;        // where the line may draw
        QPointF topLeft;   // where it draws
    };

    bool DrawsItself() const;
    Placed Place() const;
    int PositionAt(const QPoint& point) const;

    QString m_memberText;
    ShownName m_memberShown;
    Preedit m_preedit;
    mutable qreal m_scroll = 0;
    int m_anchor = 0;
};
