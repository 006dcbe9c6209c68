/*
 * Turns dialog and menu templates into Qt widgets. BuildControl creates the widget for a control's
 * kind and connects its signal to DispatchCommand with the notification handlers expect: clicks as
 * BN_CLICKED, edits as EN_CHANGE and list double clicks as LBN_DBLCLK. It then places the widget
 * by converting dialog units with the given base units and applies the focus, enabled and visible
 * styles. BuildMenuBar builds a menu bar whose actions carry their command id as data, which CMenu
 * relies on to find them. Each action dispatches to the dialog as BN_CLICKED.
 */
#include "ControlBuilder.h"

#include "DialogControl.h"
#include "Dispatch.h"
#include "GroupBoxControl.h"
#include "IconImages.h"
#include "ListBoxView.h"
#include "NameEdit.h"
#include "QtText.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace {

Qt::FocusPolicy FocusPolicyFor(const ControlTemplate& control)
{
    // Labels and group boxes never take focus.
    if (control.kind == ControlKind::Static || control.kind == ControlKind::GroupBox)
        return Qt::NoFocus;
    // Tab stops take focus from both keyboard and mouse; other controls only from a click.
    if (control.style & WS_TABSTOP)
        return Qt::StrongFocus;
    return Qt::ClickFocus;
}

QLabel* BuildStatic(const ControlTemplate& control, QWidget* client)
{
    auto* label = new QLabel(client);
    label->setTextFormat(Qt::PlainText);
    if ((control.style & SS_TYPEMASK) == SS_ICON) {
        const QScreen* screen = ScreenFor(client->window()->parentWidget());
        // The icon is drawn at 32 pixels scaled by the screen's pixel ratio, or 1.0 when no screen
        // is found.
        label->setPixmap(IconPixmap(control.iconId, 32, screen ? screen->devicePixelRatio() : 1.0));
    } else {
        label->setText(ToQString(control.text));
    }
    // SS_CENTER centres the text horizontally; every other static type aligns left.
    const Qt::Alignment horizontal = (control.style & SS_TYPEMASK) == SS_CENTER ? Qt::AlignHCenter : Qt::AlignLeft;
    // Text is centred vertically only with SS_CENTERIMAGE; otherwise it sits at the top.
    const Qt::Alignment vertical = (control.style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop;
    label->setAlignment(horizontal | vertical);
    // A sunken style or either edge extended style gives the same sunken panel.
    if ((control.style & SS_SUNKEN) || (control.exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)))
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

QWidget* BuildWidget(CDialog& dialog, const ControlTemplate& control, QWidget* client,
                     std::function<void()> onAccessKey)
{
    const QString text = ToQString(control.text);
    const int id = control.id;
    CDialog* target = &dialog;
    switch (control.kind) {
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, client);
        // With autoDefault off, Enter activates only the button the template marks as default, not
        // whichever button has focus.
        button->setAutoDefault(false);
        button->setDefault(IsDefaultPushButton(control));
        // Using client as the context drops the connection once the client widget is destroyed.
        QObject::connect(button, &QPushButton::clicked, client, [target, id] { DispatchCommand(*target, id, BN_CLICKED); });
        return button;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(text, client);
        QObject::connect(box, &QCheckBox::clicked, client, [target, id] { DispatchCommand(*target, id, BN_CLICKED); });
        return box;
    }
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(text, client);
        QObject::connect(radio, &QRadioButton::clicked, client, [target, id] { DispatchCommand(*target, id, BN_CLICKED); });
        return radio;
    }
    case ControlKind::GroupBox:
        // The group box gets the callback to run when its access key is used.
        return new GroupBoxControl(text, client, std::move(onAccessKey));
    case ControlKind::Edit: {
        auto* edit = new NameEdit(text, client);
        edit->setReadOnly(control.style & ES_READONLY);
        // Left to right and left-aligned whatever the script: a Hebrew or
        // Arabic name would otherwise turn the whole field right to left.
        edit->setLayoutDirection(Qt::LeftToRight);
        edit->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
        // The edit gets a frame only when the template gives WS_BORDER.
        edit->setFrame(control.style & WS_BORDER);
        // textChanged fires for programmatic changes too, so DDX_Text writing a field also
        // produces EN_CHANGE.
        QObject::connect(edit, &QLineEdit::textChanged, client, [target, id] { DispatchCommand(*target, id, EN_CHANGE); });
        return edit;
    }
    case ControlKind::ListBox: {
        auto* list = new ListBoxView(client);
        // Only double clicks are reported; selection changes send no notification from here.
        QObject::connect(list, &ListBoxView::listDoubleClicked, client,
                         [target, id] { DispatchCommand(*target, id, LBN_DBLCLK); });
        return list;
    }
    case ControlKind::Static:
        return BuildStatic(control, client);
    }
    return nullptr;
}


// "元に戻す(&U)\tCtrl+Z": a key with a modifier after the tab runs the item
// while its window is active. A control that has the key as its own (Ctrl+Z
// in an edit) keeps it. A key without a modifier is left to the program's
// accelerators.
void SetShortcutFromText(QAction& action)
{
    const QString text = action.text();
    const qsizetype tab = text.indexOf(u'\t');
    if (tab < 0)
        return;
    // The text after the tab is parsed in portable form; if there is no tab, the action gets no
    // shortcut.
    const QKeySequence key = QKeySequence::fromString(text.mid(tab + 1), QKeySequence::PortableText);
    // "Ctrl+Z" passes this check. "F2" or "Shift+F3" have no Ctrl or Alt and are left to
    // RunAccelerator and the program's accelerators.
    if (key.isEmpty() || !(key[0].keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return;
    action.setShortcut(key);
    // WindowShortcut makes the key active only while the action's window is active.
    action.setShortcutContext(Qt::WindowShortcut);
}

}  // namespace

QWidget* BuildControl(CDialog& dialog, const ControlTemplate& control, QWidget* client, BaseUnits units,
                      std::function<void()> onAccessKey)
{
    QWidget* widget = BuildWidget(dialog, control, client, std::move(onAccessKey));
    // Position and size are converted from dialog units to pixels with the given base units before
    // any adjustment.
    const int x = DialogUnitsToPixelsX(control.x, units);
    int width = DialogUnitsToPixelsX(control.cx, units);
    // A box's mark keeps its size when a dialog is laid out in a smaller font
    // to fit its screen: its text then takes the few pixels it lacks rather
    // than be cut off, as far as the window goes.
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
        width = std::max(width, std::min(widget->sizeHint().width(), client->width() - x));
    widget->setGeometry(x, DialogUnitsToPixelsY(control.y, units), width, DialogUnitsToPixelsY(control.cy, units));
    widget->setFocusPolicy(FocusPolicyFor(control));
    // WS_DISABLED starts the control disabled, and only WS_VISIBLE shows it.
    widget->setEnabled(!(control.style & WS_DISABLED));
    widget->setVisible(control.style & WS_VISIBLE);
    return widget;
}

QMenuBar* BuildMenuBar(CDialog& dialog, int menuId, QWidget* window)
{
    const MenuTemplate* menu = FindMenuTemplate(menuId);
    if (!menu)
        return nullptr;
    auto* bar = new QMenuBar(window);
    // Keeps the bar inside the dialog's window rather than handing it to a platform-wide menu bar.
    bar->setNativeMenuBar(false);
    CDialog* target = &dialog;
    for (const PopupTemplate& popup : menu->popups) {
        QMenu* pulldown = bar->addMenu(ToQString(popup.text));
        for (const MenuItemTemplate& item : popup.items) {
            // An item without text stands for a separator.
            if (!item.text) {
                pulldown->addSeparator();
                continue;
            }
            QAction* action = pulldown->addAction(ToQString(item.text));
            // Only items flagged MENU_CHECKABLE start checkable. CheckMenuItem makes others
            // checkable when it first checks them.
            action->setCheckable(item.flags & MENU_CHECKABLE);
            const int id = item.id;
            // The command id is stored as data, which is how CMenu's ItemAction finds the action
            // again.
            action->setData(id);
            SetShortcutFromText(*action);
            QObject::connect(action, &QAction::triggered, window, [target, id] { DispatchCommand(*target, id, BN_CLICKED); });
        }
    }
    return bar;
}
