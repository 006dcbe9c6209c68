/*
 * Paints one PreviewResult inside a margined area. A picture is centred and scaled once per size
 * into m_fitted; otherwise the text head is drawn from the top left; otherwise a type icon is
 * drawn over the failure's reason. Show and ShowBlank replace the result and drop m_fitted, and a
 * resize drops it too, so the next paint rescales.
 */
#include "PreviewCanvas.h"

#include "PreviewTexts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QStyle>

#include <mutex>

namespace {

constexpr int kMargin = 6;
constexpr int kIconSize = 96;

QIcon TypeIcon(const PreviewResult& result)
{
    // Falls back from the specific theme name to the generic one, then to the style's plain file
    // icon.
    QIcon icon = QIcon::fromTheme(result.iconName);
    if (icon.isNull())
        icon = QIcon::fromTheme(result.genericIconName);
    if (icon.isNull())
        icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    return icon;
}

// A picture, as assistive technology knows a picture, named by its file.
QAccessibleInterface* CanvasAsImage(const QString& className, QObject* object)
{
    // Only PreviewCanvas widgets get a Graphic interface here; returning nullptr leaves every
    // other class to Qt's other factories.
    if (className != QLatin1String("PreviewCanvas") || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

}  // namespace

PreviewCanvas::PreviewCanvas(QWidget* parent) : QWidget(parent)
{
    // The factory is installed once per process, however many canvases are made.
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(CanvasAsImage); });
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void PreviewCanvas::Show(const PreviewResult& result)
{
    m_result = result;
    m_fitted = QImage();
    m_blank = false;
    update();
}

void PreviewCanvas::ShowBlank()
{
    m_result = PreviewResult();
    m_fitted = QImage();
    m_blank = true;
    update();
}

QRect PreviewCanvas::Area() const
{
    return rect().marginsRemoved(QMargins(kMargin, kMargin, kMargin, kMargin));
}

void PreviewCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_fitted = QImage();
}

QSize PreviewCanvas::DeviceBox() const
{
    const QSize logical = Area().size();
    // The floor of 1 by 1 keeps the decode box valid when the area is tiny. For example, a 200 by
    // 150 area at ratio 1.5 gives 300 by 225.
    return (QSizeF(logical) * devicePixelRatioF()).toSize().expandedTo(QSize(1, 1));
}

void PreviewCanvas::paintEvent(QPaintEvent*)
{
    // A blank canvas draws nothing, so only the auto-filled Base background shows.
    if (m_blank)
        return;
    QPainter painter(this);
    if (m_result.HasPicture()) {
        PaintPicture(painter);
        return;
    }
    if (m_result.HasText()) {
        PaintText(painter);
        return;
    }
    PaintIcon(painter);
}

// The picture was decoded for the largest pane on show; a smaller pane
// shows it fitted, never enlarged, except a file's own small picture, which
// stands in at the size the sharp one will have until that comes.
void PreviewCanvas::PaintPicture(QPainter& painter)
{
    const QRect area = Area();
    const qreal ratio = devicePixelRatioF();
    if (m_fitted.isNull()) {
        // Example: a 300 by 200 area at ratio 2 gives a 600 by 400 device box. A 1200 by 800
        // picture is scaled down to it. A 500 by 300 picture is kept as it is, unless it is
        // preliminary, when it is scaled up to 600 by 360.
        const QSize device = (QSizeF(area.size()) * ratio).toSize();
        const QSize stored = m_result.picture.size();
        const bool fits = stored.width() <= device.width() && stored.height() <= device.height();
        m_fitted = fits && !m_result.preliminary
                       ? m_result.picture
                       : m_result.picture.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // With the ratio set, drawImage places the 600 by 360 image at 300 by 180 logical pixels,
        // which starts 10 pixels down to centre it in the 200-pixel-high area.
        m_fitted.setDevicePixelRatio(ratio);
    }
    const QSizeF shown = m_fitted.deviceIndependentSize();
    const QPointF topLeft(area.left() + (area.width() - shown.width()) / 2.0,
                          area.top() + (area.height() - shown.height()) / 2.0);
    painter.drawImage(topLeft, m_fitted);
}

void PreviewCanvas::PaintText(QPainter& painter)
{
    const QRect area = Area();
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere | Qt::TextExpandTabs, m_result.textHead);
}

void PreviewCanvas::PaintIcon(QPainter& painter)
{
    const QRect area = Area();
    const int line = fontMetrics().height();
    // The centring counts the icon and two text lines. For example, an area 300 high with 20-pixel
    // lines puts the icon 82 pixels down, and the reason starts one line below the icon.
    const int top = area.top() + (area.height() - kIconSize - line * 2) / 2;
    const QRect iconRect(area.left() + (area.width() - kIconSize) / 2, top, kIconSize, kIconSize);
    TypeIcon(m_result).paint(&painter, iconRect);
    painter.setPen(palette().color(QPalette::Text));
    const QRect reasonRect(area.left(), iconRect.bottom() + line, area.width(), line * 2);
    painter.drawText(reasonRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, PreviewTexts::Reason(m_result.failure));
}
