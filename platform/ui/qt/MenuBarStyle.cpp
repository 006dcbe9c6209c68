#include "MenuBarStyle.h"

#include "DeferredIcon.h"

QIcon MenuBarStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // The option and the widget may be gone by the time it is drawn; the
    // arrow does not depend on them.
    const QStyle* base = baseStyle();
    return QIcon(new DeferredIcon([base, icon] { return base->standardIcon(icon); }));
}
