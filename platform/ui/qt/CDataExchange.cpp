/*
 * Moves values between a dialog's member variables and its controls, which are looked up by id in
 * the dialog's live window. m_bSaveAndValidate chooses the direction. Without a window, or without
 * a control of that id, each function does nothing.
 */
#include "CDataExchange.h"

#include "FrameworkAccess.h"
#include "ButtonCheck.h"
#include "CDialog.h"
#include "ControlText.h"
#include "DialogState.h"
#include "DialogWindow.h"
#include "NameEdit.h"
#include "NameMarks.h"
#include "QtText.h"
#include "TextForms.h"

#include <QCheckBox>

static QWidget* ControlOf(CDataExchange* pDX, int id)
{
    DialogWindow* window = StateOf(*pDX->m_pDlgWnd).window;
    return window ? window->Control(id) : nullptr;
}

void DDX_Text(CDataExchange* pDX, int id, CString& value)
{
    QWidget* control = ControlOf(pDX, id);
    if (!control)
        return;
    // A field holds the characters; the marks that make them visible are
    // drawn (NameEdit), so every field gives its member back the same way.
    const QString shown = ControlText(control);
    if (pDX->m_bSaveAndValidate) {
        const QByteArray utf8 = shown.toUtf8();
        // TextFromControl receives the member's current value as well as the control's UTF-8 text.
        value = TextFromControl(value, std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
        return;
    }
    const QString member = ToQString(value);
    // A NameEdit is also handed the member and its display form, so it can draw its marks.
    if (auto* edit = qobject_cast<NameEdit*>(control))
        edit->ShowMember(member, ShowName(value.Bytes(), value.Lean()));
    // The control is written only when its text differs from the member.
    if (shown != member)
        SetControlText(control, member);
}

void DDX_Check(CDataExchange* pDX, int id, BOOL& value)
{
    auto* box = qobject_cast<QCheckBox*>(ControlOf(pDX, id));
    if (!box)
        return;
    if (pDX->m_bSaveAndValidate) {
        // The BST_ value is stored directly, so an indeterminate box gives 2 rather than TRUE.
        value = ButtonCheck(box);
        return;
    }
    SetButtonCheck(box, value);
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control)
{
    // A CWnd already attached to a widget is left alone, so repeated exchanges attach it only
    // once.
    if (FrameworkAccess::Widget(control))
        return;
    QWidget* widget = ControlOf(pDX, id);
    if (!widget)
        return;
    FrameworkAccess::Attach(control, pDX->m_pDlgWnd, id, widget);
    // Recorded so that DoModal can detach it when the run ends.
    StateOf(*pDX->m_pDlgWnd).attached.push_back(&control);
}
