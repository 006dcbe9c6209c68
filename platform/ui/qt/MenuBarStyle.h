#pragma once
// The desktop's style, except that the menu bar's overflow arrow is read
// from its picture file only when the bar is too narrow to show every menu.
// Qt reads that file while it makes every menu bar, and reading it loads
// every image format plugin and their libraries: a fifth of the shared
// objects of a start.

#include <QProxyStyle>

class MenuBarStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};
