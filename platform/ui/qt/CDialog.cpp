/*
 * Runs a dialog from its template. DoModal builds or reuses a DialogWindow, attaches the dialog
 * and one CWnd per control id, calls OnInitDialog, runs the modal loop, then removes every
 * attachment again. DialogState holds everything tied to a run: the window, items, attached
 * members, focus, menu wrappers, icons and the messages being handled. Calls that need a window
 * therefore return early outside a run. The base message table maps IDOK to OnOK, which saves data
 * before ending the dialog, and IDCANCEL to OnCancel.
 */
#include "CDialog.h"

#include "CDataExchange.h"
#include "DialogState.h"
#include "DialogWindow.h"
#include "Dispatch.h"
#include "FrameworkAccess.h"
#include "IconImages.h"
#include "ModalChildren.h"
#include "ModalLoop.h"
#include "QtText.h"
#include "ResourceTypes.h"
#include "WindowPlacement.h"
#include "resource.h"

#include <QMenuBar>

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_state(std::make_unique<DialogState>(*this, templateId, parent, [this](int control, bool gained) {
          DispatchFocusChange(*this, control, gained);
      }))
{
}

CDialog::~CDialog() = default;

const MessageMap* CDialog::GetThisMessageMap()
{
    static const MessageMap map{CCmdTarget::GetThisMessageMap(),
                                {
                                    ON_COMMAND(IDOK, &CDialog::OnOK),
                                    ON_COMMAND(IDCANCEL, &CDialog::OnCancel),
                                }};
    return &map;
}

const MessageMap* CDialog::GetMessageMap() const { return GetThisMessageMap(); }

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    if (!m_state->window)
        return FALSE;
    // updating stays raised for the whole exchange, including any nested call.
    ++m_state->updating;
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    --m_state->updating;
    return TRUE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // UpdateData's result is not checked. Without a window, EndDialog does nothing either.
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int result)
{
    // done ends the window's modal run with the given result.
    if (m_state->window)
        m_state->window->done(result);
}

CMenu* CDialog::GetSystemMenu(BOOL revert)
{
    // A revert discards the wrapper's recorded items and replaces them with an empty CMenu.
    if (revert)
        m_state->systemMenu = CMenu();
    return &m_state->systemMenu;
}

CMenu* CDialog::GetMenu()
{
    // The bar is looked up again on every call, so the result is null outside a run or when the
    // template has no menu.
    m_state->menuBar.m_hMenu = m_state->window ? m_state->window->findChild<QMenuBar*>() : nullptr;
    return m_state->menuBar.m_hMenu ? &m_state->menuBar : nullptr;
}

HICON CDialog::SetIcon(HICON icon, BOOL bigIcon)
{
    HICON& slot = bigIcon ? m_state->bigIcon : m_state->smallIcon;
    HICON previous = slot;
    slot = icon;
    if (m_state->window)
        m_state->window->setWindowIcon(IconOf(m_state->bigIcon ? m_state->bigIcon : m_state->smallIcon));
    return previous;
}

LRESULT CDialog::Default()
{
    // Acts on the innermost message currently being handled. Only a system command has a default
    // action; everything else returns 0.
    if (m_state->current.empty())
        return 0;
    const DialogState::Message message = m_state->current.back();
    if (message.kind == MessageKind::SysCommand)
        DefaultSysCommand(*this, static_cast<UINT>(message.wParam));
    return 0;
}

void CDialog::OnPaint() { Default(); }

int CDialog::DoModal()
{
    const DialogTemplate* tmpl = FindDialogTemplate(static_cast<int>(m_state->templateId));
    // A missing template ends the call with -1 before any window exists.
    if (!tmpl)
        return -1;
    CDialog* owner = OwnerOf(*this);
    QWidget* ownerWidget = owner ? owner->m_state->window : nullptr;

    // A window of the owner's that an earlier dialog of this template ran
    // in is used again (the owner deletes it); a window without an owner
    // ends with its run.
    DialogWindow* window = ownerWidget ? DialogWindow::IdleChild(*ownerWidget, tmpl->id) : nullptr;
    if (window)
        window->Attach(*this, *tmpl);
    else
        window = new DialogWindow(*this, *tmpl, ownerWidget);
    // unowned deletes a window that has no owner once DoModal returns. An owned window stays a
    // child of its owner so a later run can reuse it.
    std::unique_ptr<DialogWindow> unowned(ownerWidget ? nullptr : window);
    m_state->window = window;
    m_state->focus.Reset();
    FrameworkAccess::Attach(*this, this, 0, window);
    for (const ControlTemplate& control : tmpl->controls) {
        // IDC_STATIC controls get no CWnd, so GetDlgItem returns null for them.
        if (control.id == IDC_STATIC)
            continue;
        auto item = std::make_unique<CWnd>();
        FrameworkAccess::Attach(*item, this, control.id, window->Control(control.id));
        m_state->items[control.id] = std::move(item);
    }

    // If OnInitDialog returns FALSE, the focus stays wherever it put it.
    if (OnInitDialog()) {
        const int first = window->FirstTabStop();
        if (first != 0)
            window->FocusControl(first, Qt::TabFocusReason);
    }
    CommitLists(*this);
    CentreOver(*window, ownerWidget);

    BeginModalChild(owner);
    ModalRun run;
    run.kind = ModalKind::Dialog;
    run.templateId = m_state->templateId;
    run.caption = FromQString(window->windowTitle());
    run.owner = owner;
    const int result = TheModalLoop().Run(*window, run, IDCANCEL);

    // Everything is detached before the window is cleared and detached, and only then is an
    // unowned window deleted. This way no CWnd refers to a widget that is gone.
    for (CWnd* attached : m_state->attached)
        FrameworkAccess::Detach(*attached);
    m_state->attached.clear();
    m_state->items.clear();
    FrameworkAccess::Detach(*this);
    m_state->window = nullptr;
    window->Detach();
    unowned.reset();
    // Pairs with BeginModalChild on the same owner.
    EndModalChild(owner);
    return result;
}
