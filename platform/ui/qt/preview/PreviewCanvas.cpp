#include "PreviewCanvas.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int kMargin = 6;
constexpr int kIconSize = 96;

QIcon TypeIcon(const PreviewResult& result)
{
    QIcon icon = QIcon::fromTheme(result.iconName);
    if (icon.isNull())
        icon = QIcon::fromTheme(result.genericIconName);
    if (icon.isNull())
        icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    return icon;
}

}  // namespace

PreviewCanvas::PreviewCanvas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void PreviewCanvas::Show(const PreviewResult& result)
{
    m_result = result;
    m_blank = false;
    update();
}

void PreviewCanvas::ShowBlank()
{
    m_result = PreviewResult();
    m_blank = true;
    update();
}

QSize PreviewCanvas::DeviceBox() const
{
    const QSize logical = contentsRect().marginsRemoved(QMargins(kMargin, kMargin, kMargin, kMargin)).size();
    return (QSizeF(logical) * devicePixelRatioF()).toSize().expandedTo(QSize(1, 1));
}

void PreviewCanvas::paintEvent(QPaintEvent*)
{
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

// The picture was decoded for the device pixels; it is drawn one to one,
// never stretched, even when the window has since grown.
void PreviewCanvas::PaintPicture(QPainter& painter)
{
    QImage picture = m_result.picture;
    picture.setDevicePixelRatio(devicePixelRatioF());
    const QRect area = rect().marginsRemoved(QMargins(kMargin, kMargin, kMargin, kMargin));
    QSizeF shown = picture.deviceIndependentSize();
    if (shown.width() > area.width() || shown.height() > area.height())
        shown.scale(area.size(), Qt::KeepAspectRatio);
    const QRectF target(area.left() + (area.width() - shown.width()) / 2.0,
                        area.top() + (area.height() - shown.height()) / 2.0, shown.width(), shown.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
}

void PreviewCanvas::PaintText(QPainter& painter)
{
    const QRect area = rect().marginsRemoved(QMargins(kMargin, kMargin, kMargin, kMargin));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere | Qt::TextExpandTabs, m_result.textHead);
}

void PreviewCanvas::PaintIcon(QPainter& painter)
{
    const QRect area = rect().marginsRemoved(QMargins(kMargin, kMargin, kMargin, kMargin));
    const int line = fontMetrics().height();
    const int top = area.top() + (area.height() - kIconSize - line * 2) / 2;
    const QRect iconRect(area.left() + (area.width() - kIconSize) / 2, top, kIconSize, kIconSize);
    TypeIcon(m_result).paint(&painter, iconRect);
    painter.setPen(palette().color(QPalette::Text));
    const QRect reasonRect(area.left(), iconRect.bottom() + line, area.width(), line * 2);
    painter.drawText(reasonRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_result.reason);
}
