#include "HistoryStep.h"

#include "CWnd.h"
#include "MoveMessages.h"
#include "MoveReport.h"

#include <cstdio>

HistoryStep::HistoryStep(CWnd& window, CListBox& list, const FolderHandle& listFolder, EntryIdentities& listedFiles)
    : m_window(window), m_list(list), m_listFolder(listFolder), m_listedFiles(listedFiles)
{
}

void HistoryStep::Take(History& history, StepDirection direction)
{
    const bool undo = direction == StepDirection::Undo;
    Step* next = undo ? history.NextUndo() : history.NextRedo();
    if (!next)
        return;
    const Step step = *next;
    const CString& from = undo ? step.newName : step.oldName;
    const CString& to = undo ? step.oldName : step.newName;
    const MoveResult moved = MoveFileIn(step.folder, from, to, step.file);
    const bool saved = moved.error == MoveError::SavedUnderFreeName;
    if (!moved.ok() && !(saved && !undo)) {
        if (saved) {
            // Not back, but under another name: the step stays, from there.
            next->newName = moved.landedAs;
            next->file = moved.moved;
            ReplaceEntry(step, from, moved.landedAs, moved.moved);
        }
        // Otherwise the step stays as it was: once the name is free again,
        // it can be tried again.
        Report(step, from, to, moved, direction);
        return;
    }
    // Redone under the name asked for, or another free one: renamed all the
    // same.
    const CString& landed = saved ? moved.landedAs : to;
    if (!undo)
        next->newName = landed;
    next->file = moved.moved;
    if (undo)
        history.Undone();
    else
        history.Redone();
    const int index = ReplaceEntry(step, from, landed, moved.moved);
    // Before the selection: the list's focus handler selects entry 0 as the
    // message box closes.
    if (saved)
        Report(step, from, to, moved, direction);
    if (index < 0)
        return;
    // Undo selects the file it gave back, so that Enter renames it again;
    // redo moves on as the rename does.
    if (undo)
        m_list.SetCurSel(index);
    else if (m_list.SetCurSel(index + 1) == CListBox::LB_ERR)
        m_list.SetCurSel(0);
}

// The list shows step's folder while it knows the same folder (after Clear,
// or once another folder is listed, it does not); the entry is looked for
// where the rename left it first, then anywhere (a time sort may have moved
// it).
int HistoryStep::FindEntry(const Step& step, const CString& name) const
{
    if (!m_listFolder.IsSameFolder(step.folder))
        return -1;
    CString entry;
    const int count = m_list.GetCount();
    if (step.position >= 0 && step.position < count) {
        m_list.GetText(step.position, entry);
        if (entry == name)
            return step.position;
    }
    for (int i = 0; i < count; ++i) {
        m_list.GetText(i, entry);
        if (entry == name)
            return i;
    }
    return -1;
}

int HistoryStep::ReplaceEntry(const Step& step, const CString& shown, const CString& name, const FileIdentity& file)
{
    const int index = FindEntry(step, shown);
    if (index < 0)
        return -1;
    m_list.DeleteString(index);
    m_list.InsertString(index, name);
    m_listedFiles.Remember(name, file);
    return index;
}

// The cause on standard error, the message in the window.
void HistoryStep::Report(const Step& step, const CString& from, const CString& to, const MoveResult& moved,
                         StepDirection direction)
{
    std::fprintf(stderr, "%s\n", MoveFailureLine(step.folder, from, to, moved).c_str());
    if (moved.error == MoveError::SavedUnderFreeName)
        m_window.MessageBox(SavedUnderFreeNameMessage(to, moved.landedAs));
    else
        m_window.MessageBox(MoveFailureMessage(moved.error, direction == StepDirection::Undo ? MoveKind::Undo
                                                                                              : MoveKind::Redo));
}
