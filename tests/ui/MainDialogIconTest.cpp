// The minimised main window paints its icon centred in its client area, in
// the client's own coordinates: the menu bar above the client is not part of it.

#include "MainDialogFixture.h"


#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

// The window alone, as the window system would show it while minimised: the
// controls and the menu bar are not drawn.
QImage PaintedAlone(QWidget* window)
{
    QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    window->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

TEST_F(MainDialogTest, MinimisedWindowDrawsItsIconCentredInTheClientArea)
{
    struct Row {
        const char* label;
        QSize client;     // empty: the template's own
        QPoint inClient;  // the icon's corner; for the template's client, computed below
    };
    const Row rows[] = {
        {"a 36 x 36 client", QSize(36, 36), QPoint(2, 2)},
        {"a 37 x 41 client", QSize(37, 41), QPoint(3, 5)},
        {"the template's client", QSize(), QPoint()},
    };
    Run([&] {
        QWidget* window = WidgetOf(dlg);
        QWidget* clientArea = ClientOf(dlg);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(clientArea, nullptr);
        window->showMinimized();
        ASSERT_TRUE(dlg.IsIconic());
        const QSize own = clientArea->size();
        ASSERT_GT(clientArea->y(), 0) << "the menu bar stands above the client";
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            const QSize client = row.client.isEmpty() ? own : row.client;
            const QPoint inClient = row.client.isEmpty()
                ? QPoint((client.width() - 32 + 1) / 2, (client.height() - 32 + 1) / 2)
                : row.inClient;
            clientArea->resize(client);

            QImage expected(window->size(), QImage::Format_ARGB32_Premultiplied);
            expected.fill(window->palette().window().color());
            QPainter(&expected).drawPixmap(clientArea->pos() + inClient, IconPicture(dlg.m_hIcon, 32));
            EXPECT_TRUE(PaintedAlone(window) == expected)
                << "the icon is not at " << inClient.x() << ", " << inClient.y() << " of the client";
        }
        clientArea->resize(own);
        window->showNormal();
    });
}

}  // namespace
