#pragma once
// The preview's picture area: the picture fitted and centred, the head of a
// text, or the type's icon with the reason there is nothing else; blank when
// no file is selected.

#include "PreviewResult.h"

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

private:
    void PaintPicture(QPainter& painter);
    void PaintText(QPainter& painter);
    void PaintIcon(QPainter& painter);

    PreviewResult m_result;
    bool m_blank = true;
};
