#include "DialogWindow.h"

#include "AccessibleName.h"
#include "ControlBuilder.h"
#include "DialogFont.h"
#include "DialogState.h"
#include "Dispatch.h"
#include "FocusReports.h"
#include "FramingGroupBox.h"
#include "FrameworkAccess.h"
#include "QtText.h"
#include "SystemMenu.h"
#include "TextForms.h"
#include "WindowPlacement.h"
#include "WindowSystem.h"
#include "resource.h"

#include <QAccessible>
#include <algorithm>
#include <QCloseEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>

namespace {

// A control framed by a group box becomes the group box's child, at the same
// place on screen, so that assistive technology reads the group as holding it
// (Qt's accessibility tree follows the widget tree).
void NestInGroupBoxes(const DialogTemplate& tmpl, const std::vector<DialogControl>& controls)
{
    std::vector<QPoint> atInClient;
    for (const DialogControl& control : controls)
        atInClient.push_back(control.widget->pos());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const std::optional<std::size_t> box = FramingGroupBox(tmpl, i);
        if (!box)
            continue;
        QWidget* widget = controls[i].widget;
        // Reparenting hides a widget; it shows again as its template says.
        const bool visible = !widget->isHidden();
        widget->setParent(controls[*box].widget);
        widget->move(atInClient[i] - atInClient[*box]);
        widget->setVisible(visible);
    }
}

// A button, a label or a frame already tells its text as its name: naming it
// again would send a screen reader the same name twice as the window opens.
void NameForAssistiveTechnology(QWidget& widget, const QString& name)
{
    const QAccessibleInterface* own = QAccessible::queryAccessibleInterface(&widget);
    if (own && own->text(QAccessible::Name) == name)
        return;
    widget.setAccessibleName(name);
}

// Before the window is shown its frame is not known: the owner's is the best
// guess; a first window guesses a title bar and borders of a common size.
DialogChrome ChromeOf(const DialogTemplate& tmpl, const QWidget* owner)
{
    constexpr QSize kCommonFrame(8, 40);
    DialogChrome chrome;
    chrome.menuBar = tmpl.menuId != 0;
    chrome.frame = owner && owner->isVisible() ? owner->frameGeometry().size() - owner->size() : kCommonFrame;
    return chrome;
}

}  // namespace

DialogWindow::DialogWindow(CDialog& dialog, const DialogTemplate& tmpl, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      m_templateId(tmpl.id)
{
    Attach(dialog, tmpl);
}

DialogWindow* DialogWindow::IdleChild(QWidget& owner, int templateId)
{
    for (auto* window : owner.findChildren<DialogWindow*>(Qt::FindDirectChildrenOnly)) {
        if (!window->m_dialog && window->m_templateId == templateId)
            return window;
    }
    return nullptr;
}

void DialogWindow::Attach(CDialog& dialog, const DialogTemplate& tmpl)
{
    m_dialog = &dialog;
    m_runScope = new QObject(this);
    m_keyboard.emplace(dialog, *this, m_controls, [this](int id, Qt::FocusReason reason) { FocusControl(id, reason); });
    setWindowTitle(ToQString(tmpl.caption));
    const FittedDialogFont fitted = FitDialogFont(tmpl, ScreenFor(parentWidget()), ChromeOf(tmpl, parentWidget()));
    const QFont& font = fitted.font;
    setFont(font);
    const BaseUnits units = fitted.units;

    m_menuBar = tmpl.menuId != 0 ? BuildMenuBar(dialog, tmpl.menuId, this) : nullptr;
    if (m_menuBar)
        m_menuBar->installEventFilter(this);
    const int menuHeight = m_menuBar ? m_menuBar->sizeHint().height() : 0;
    const int width = DialogUnitsToPixelsX(tmpl.cx, units);
    const int height = DialogUnitsToPixelsY(tmpl.cy, units);
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, width, menuHeight);
    m_client = new QWidget(this);
    m_client->setGeometry(0, menuHeight, width, height);
    m_client->installEventFilter(this);

    for (const ControlTemplate& control : tmpl.controls) {
        const size_t index = m_controls.size();
        QWidget* widget = BuildControl(dialog, control, m_client, units, [this, index] { m_keyboard->EnterAfterFrame(index); });
        widget->installEventFilter(this);
        m_controls.push_back({&control, widget});
    }
    NestInGroupBoxes(tmpl, m_controls);
    // Named once nested: Qt names a control inside a frame after the frame.
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        NameForAssistiveTechnology(*m_controls[i].widget, ToQString(AccessibleNameOf(tmpl, i).c_str()));
    // The frames are drawn behind the controls they hold.
    for (const DialogControl& control : m_controls) {
        if (control.tmpl->kind == ControlKind::GroupBox)
            control.widget->lower();
    }
    DescribeBy(tmpl.describedBy);
    m_client->show();
    m_menuHeight = menuHeight;
    setFixedSize(width, menuHeight + height);
}

void DialogWindow::SetSidePane(QWidget* pane, int width)
{
    if (m_sidePane && m_sidePane != pane)
        delete m_sidePane.data();
    m_sidePane = pane;
    if (!m_client)
        return;
    const QSize client = m_client->size();
    if (!pane) {
        setFixedSize(client.width(), m_menuHeight + client.height());
        return;
    }
    pane->setParent(this);
    pane->setGeometry(client.width(), m_menuHeight, width, client.height());
    pane->show();
    setFixedSize(client.width() + width, m_menuHeight + client.height());
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, client.width() + width, m_menuHeight);
    KeepOnScreen();
}

int DialogWindow::FrameWidth() const
{
    if (isVisible())
        return frameGeometry().width() - width();
    const QWidget* owner = parentWidget();
    return owner ? owner->frameGeometry().width() - owner->width() : 0;
}

// A window that grew to the right moves left as far as it must to stay whole
// on its screen; a window system that places windows itself (Wayland) keeps
// it where it is, and the pane was sized for the whole screen's width.
void DialogWindow::KeepOnScreen()
{
    const QScreen* screen = ScreenFor(this);
    if (!screen || !isVisible())
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    const int frameExtra = frame.width() - width();
    const int overhang = frame.left() + width() + frameExtra - (area.left() + area.width());
    if (overhang > 0)
        move(std::max(area.left(), frame.left() - overhang), frame.top());
}

// The window's description follows the field's text, so that the dialog's
// own filling of the field (before the window shows) is what is read out.
void DialogWindow::DescribeBy(int id)
{
    auto* field = qobject_cast<QLineEdit*>(Control(id));
    if (!field)
        return;
    Describe(field->text());
    connect(field, &QLineEdit::textChanged, this, &DialogWindow::Describe);
}

// The field holds the name's own characters and draws its marks; a screen
// reader hears them written in, as the list gives its names, so that an
// invisible or reordering character is not lost by ear. Qt tells assistive
// technology of every call, even one that changes nothing.
void DialogWindow::Describe(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    const QString described = QString::fromStdString(
        MarkedDisplayUtf8(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size()))));
    if (described != accessibleDescription())
        setAccessibleDescription(described);
}

void DialogWindow::Detach()
{
    delete m_runScope;
    m_runScope = nullptr;
    m_controls.clear();
    delete m_sidePane.data();
    delete m_client;
    m_client = nullptr;
    delete m_menuBar;
    m_menuBar = nullptr;
    m_keyboard.reset();
    m_dialog = nullptr;
    setWindowIcon(QIcon());
    Describe(QString());
}

QWidget* DialogWindow::Control(int id) const
{
    for (const DialogControl& control : m_controls) {
        if (control.tmpl->id == id && id != IDC_STATIC)
            return control.widget;
    }
    return nullptr;
}

int DialogWindow::IdOf(const QWidget* widget) const
{
    for (const DialogControl& control : m_controls) {
        if (control.widget == widget)
            return control.tmpl->id;
    }
    return 0;
}

void DialogWindow::FocusControl(int id, Qt::FocusReason reason)
{
    QWidget* widget = Control(id);
    if (!widget)
        return;
    widget->setFocus(reason);
    StateOf(*m_dialog).focus.FocusArrived(id);
}

bool DialogWindow::focusNextPrevChild(bool next)
{
    if (m_keyboard)
        m_keyboard->MoveTabFocus(next);
    return true;
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    if (m_keyboard && m_keyboard->HandleKey(*event))
        return;
    event->ignore();
}

void DialogWindow::closeEvent(QCloseEvent* event)
{
    // The close box is the window menu's close command; the dialog decides.
    event->ignore();
    if (m_dialog)
        DispatchSysCommand(*m_dialog, SC_CLOSE);
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_dialog)
        return false;
    if (watched == m_menuBar) {
        if (event->type() == QEvent::Shortcut)
            HandBackBeforeMenuKey();
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        return m_keyboard->HandleKey(*static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        ReportFocusIn(*m_dialog, IdOf(widget), *static_cast<QFocusEvent*>(event));
        return false;
    case QEvent::ContextMenu:
        if (widget != m_client && !qobject_cast<QLabel*>(widget) && !qobject_cast<QGroupBox*>(widget))
            return false;
        ShowSystemMenu(*m_dialog, this, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    default:
        return false;
    }
}

// Qt's menu bar gives the focus back, when its menus close, to the widget
// that had it when a menu's key opened one. With the menu bar itself in
// focus (Alt pressed alone, or a menu left with Escape) it would record
// itself and keep the focus for good: no control would take a key. The
// control the dialog remembers has it first, so the menu bar records that
// one; the focus model hears of no move, as there was none.
void DialogWindow::HandBackBeforeMenuKey()
{
    if (!m_menuBar->hasFocus())
        return;
    QWidget* control = Control(StateOf(*m_dialog).focus.Focused());
    if (control)
        control->setFocus(Qt::MenuBarFocusReason);
}

bool DialogWindow::event(QEvent* event)
{
    // A kept window between two runs belongs to no dialog.
    if (m_dialog)
        ReportWindowEvent(*m_dialog, *event);
    return QDialog::event(event);
}

void DialogWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (m_dialog)
        DispatchPaint(*m_dialog);
}

void DialogWindow::setVisible(bool visible)
{
    if (!visible || isVisible()) {
        QDialog::setVisible(visible);
        return;
    }
    ShowFixedSizeWindow(*this, [this] { QDialog::setVisible(true); });
}
