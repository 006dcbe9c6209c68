#pragma once
// The preview's picture area: the picture fitted and centred, the head of a
// text, or the type's icon with the reason there is nothing else; blank while
// nothing of the wanted file is there yet. To assistive technology it is an
// image named after the file it shows.

#include "PreviewResult.h"

#include <QImage>
#include <QWidget>

class PreviewCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PreviewCanvas(QWidget* parent);

    void Show(const PreviewResult& result);
    void ShowBlank();
    bool IsBlank() const { return m_blank; }
    const PreviewResult& Shown() const { return m_result; }
    // The picture area in device pixels, the size pictures are decoded for.
    QSize DeviceBox() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PaintPicture(QPainter& painter);
    void PaintText(QPainter& painter);
    void PaintIcon(QPainter& painter);
    QRect Area() const;

    PreviewResult m_result;
    // The picture at the size this canvas shows it, made once per picture and
    // size: a paint is then a copy, however often the window repaints.
    QImage m_fitted;
    bool m_blank = true;
};
