/*
 * Forwards list box calls to the FileList model of the ListBoxView attached to this CWnd. When no
 * list view is attached, calls with a result return LB_ERR, GetText yields an empty string, and
 * the rest do nothing.
 */
#include "CListBox.h"

#include "FrameworkAccess.h"
#include "ListBoxView.h"

FileList* CListBox::Model() const
{
    // The cast fails, giving a null model, if the attached widget is not a ListBoxView.
    auto* view = qobject_cast<ListBoxView*>(FrameworkAccess::Widget(*this));
    return view ? &view->List() : nullptr;
}

void CListBox::ResetContent()
{
    if (FileList* list = Model())
        list->ResetContent();
}

void CListBox::AddString(const CString& text)
{
    if (FileList* list = Model())
        list->AddString(text);
}

int CListBox::InsertString(int index, const CString& text)
{
    FileList* list = Model();
    // Index handling and return values come from FileList itself.
    return list ? list->InsertString(index, text) : LB_ERR;
}

int CListBox::DeleteString(int index)
{
    FileList* list = Model();
    return list ? list->DeleteString(index) : LB_ERR;
}

int CListBox::GetCount() const
{
    FileList* list = Model();
    return list ? list->GetCount() : LB_ERR;
}

void CListBox::GetText(int index, CString& text) const
{
    const FileList* list = Model();
    text = list ? list->GetText(index) : CString();
}

int CListBox::GetCurSel() const
{
    FileList* list = Model();
    return list ? list->GetCurSel() : LB_ERR;
}

void CListBox::SetEntryNotes(const EntryNotes* notes)
{
    // The notes pointer goes to the view rather than the model. It is ignored when no list view is
    // attached.
    if (auto* view = qobject_cast<ListBoxView*>(FrameworkAccess::Widget(*this)))
        view->SetEntryNotes(notes);
}

int CListBox::SetCurSel(int index)
{
    FileList* list = Model();
    return list ? list->SetCurSel(index) : LB_ERR;
}
