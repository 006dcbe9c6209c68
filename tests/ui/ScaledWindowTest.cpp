// The windows at the scale the process runs at: ctest runs these once per
// factor a desktop offers (QT_SCALE_FACTOR, which Qt reads at start) on a
// 2560 x 1600 screen, and once at 100% with the other window tests.

#include "CAboutDialog.h"
#include "CMainDialog.h"
#include "CRenameDialog.h"
#include "CWinApp.h"
#include "ExtensionMode.h"
#include "TextsFit.h"
#include "UiTest.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

qreal ExpectedScale()
{
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    return factor ? std::atof(factor) : 1.0;
}

struct Expected {
    const char* label;
    QSize size;  // device-independent pixels, the same at every scale
};

void ExpectScaledAndWhole(CDialog& dialog, const Expected& expected)
{
    SCOPED_TRACE(expected.label);
    QWidget* window = WidgetOf(dialog);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), expected.size);
    EXPECT_DOUBLE_EQ(window->windowHandle()->devicePixelRatio(), ExpectedScale());
    const QRect area = window->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window->frameGeometry()))
        << "frame at " << window->frameGeometry().x() << ", " << window->frameGeometry().y() << " reaches past the screen";
    ExpectTextsFit(dialog);
}

// Centres agree to a pixel (at fractional scales a position is rounded
// twice), plus half of what the window manager's frame adds where the frame
// could not be known before the window was shown.
void ExpectCentredOver(QWidget* window, const QRect& over, QSize unknownFrame = QSize())
{
    const QPoint offset = window->frameGeometry().center() - over.center();
    EXPECT_LE(std::abs(offset.x()), 1 + unknownFrame.width() / 2) << "centre off by " << offset.x() << " across";
    EXPECT_LE(std::abs(offset.y()), 1 + unknownFrame.height() / 2) << "centre off by " << offset.y() << " down";
}

const Expected kMain{"main window", QSize(675, 558)};
const Expected kRename{"rename dialog", QSize(716, 293)};
const Expected kAbout{"About box", QSize(403, 138)};

}  // namespace

TEST(ScaledWindows, OpenAtTheirSizeWholeAndCentred)
{
    CMainDialog main;
    AfxGetApp()->m_pMainWnd = &main;
    RunDialog(main, [&] {
        ExpectScaledAndWhole(main, kMain);
        {
            SCOPED_TRACE("main window on the work area");
            // The first window has no frame to guess its own from.
            const QSize frame = WidgetOf(main)->frameGeometry().size() - WidgetOf(main)->size();
            ExpectCentredOver(WidgetOf(main), WidgetOf(main)->screen()->availableGeometry(), frame);
        }

        CRenameDialog rename;
        rename.m_extMode = EXT_KEEP;
        rename.m_sequence = 1;
        RunDialog(rename, [&] {
            ExpectScaledAndWhole(rename, kRename);
            SCOPED_TRACE("rename dialog over the main window");
            ExpectCentredOver(WidgetOf(rename), WidgetOf(main)->frameGeometry());
        });

        CAboutDialog about;
        RunDialog(about, [&] {
            ExpectScaledAndWhole(about, kAbout);
            SCOPED_TRACE("About box over the main window");
            ExpectCentredOver(WidgetOf(about), WidgetOf(main)->frameGeometry());
        });
    });
    AfxGetApp()->m_pMainWnd = nullptr;
}

// The icon is drawn from a picture of at least its size in device pixels,
// never a smaller one blown up.
TEST(ScaledWindows, TheAboutBoxIconHasTheDevicePixelsOfItsScale)
{
    AfxGetApp()->m_pMainWnd = nullptr;
    CAboutDialog about;
    RunDialog(about, [&] {
        QLabel* icon = nullptr;
        for (QLabel* label : WidgetOf(about)->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull())
                icon = label;
        }
        ASSERT_NE(icon, nullptr);
        const QPixmap pixmap = icon->pixmap();
        const int devicePixels = static_cast<int>(std::ceil(32 * ExpectedScale()));
        EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), QSize(32, 32));
        EXPECT_EQ(pixmap.width(), devicePixels);
        EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), ExpectedScale());
    });
}
