/*
 * Builds a dialog's state around a focus model whose notifications become list-box and edit focus
 * commands to the dialog.
 */
#include "DialogState.h"

#include "Dispatch.h"
#include "ResourceTypes.h"

namespace {

ControlKind KindOf(const DialogTemplate& tmpl, int id)
{
    for (const ControlTemplate& control : tmpl.controls) {
        if (control.id == id)
            return control.kind;
    }
    // An id not in the template counts as Static, which sends no focus notification.
    return ControlKind::Static;
}

// The focus notifications the controls send: list boxes and edits only.
int FocusCode(ControlKind kind, bool gained)
{
    if (kind == ControlKind::ListBox)
        return gained ? LBN_SETFOCUS : LBN_KILLFOCUS;
    if (kind == ControlKind::Edit)
        return gained ? EN_SETFOCUS : EN_KILLFOCUS;
    return -1;
}

}  // namespace

DialogState::DialogState(CDialog& owner, UINT id, CWnd* parentWnd)
    : dialog(owner),
      templateId(id),
      parent(parentWnd),
      focus([this](int control, bool gained) {
          // The template is looked up by the dialog's template id on each notification; when none
          // is found, nothing is sent.
          const DialogTemplate* tmpl = FindDialogTemplate(static_cast<int>(templateId));
          if (!tmpl)
              return;
          const int code = FocusCode(KindOf(*tmpl, control), gained);
          if (code >= 0)
              DispatchCommand(dialog, control, code);
      })
{
}
