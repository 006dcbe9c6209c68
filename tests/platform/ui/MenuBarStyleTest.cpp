// The menu bar's overflow arrow, made late: once drawn it is the style's own.

#include "MenuBarStyle.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

TEST(MenuBarStyle, OverflowArrowsDrawAsTheStylesOwn)
{
    MenuBarStyle style;
    for (const QStyle::StandardPixmap arrow :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        SCOPED_TRACE(arrow == QStyle::SP_ToolBarHorizontalExtensionButton ? "horizontal" : "vertical");
        const QImage made = style.standardIcon(arrow, nullptr, nullptr).pixmap(16).toImage();
        const QImage own = style.baseStyle()->standardIcon(arrow).pixmap(16).toImage();
        ASSERT_FALSE(own.isNull());
        EXPECT_EQ(made, own);
    }
}

}  // namespace
