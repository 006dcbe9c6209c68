#include "HistoryStep.h"

#include "CWnd.h"
#include "GroupMoveReport.h"
#include "MoveGroup.h"
#include "MoveMessages.h"
#include "MoveReport.h"

#include <cstdio>

HistoryStep::HistoryStep(CWnd& window, CListBox& list, const FolderHandle& listFolder, EntryIdentities& listedFiles,
                         CompanionIndex& companions)
    : m_window(window), m_list(list), m_listFolder(listFolder), m_listedFiles(listedFiles), m_companions(companions)
{
}

void HistoryStep::Take(History& history, StepDirection direction)
{
    const bool undo = direction == StepDirection::Undo;
    Step* next = undo ? history.NextUndo() : history.NextRedo();
    if (!next)
        return;
    if (!next->companions.empty()) {
        TakeGroup(history, *next, direction);
        return;
    }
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
    SelectAfter(index, direction);
}

void HistoryStep::TakeGroup(History& history, Step& next, StepDirection direction)
{
    const bool undo = direction == StepDirection::Undo;
    const Step step = next;
    std::vector<GroupMember> members{{undo ? step.newName : step.oldName, undo ? step.oldName : step.newName, step.file}};
    for (const RenamedCompanion<FileIdentity>& companion : step.companions)
        members.push_back({undo ? companion.newName : companion.oldName, undo ? companion.oldName : companion.newName,
                           companion.file});
    const GroupMoveResult moved = MoveGroupIn(step.folder, members);
    if (!moved.ok()) {
        // The step stays as it was, for another try once the names are free.
        ReportGroupFailure(step.folder, members, moved);
        m_window.MessageBox(GroupFailureMessage(moved.failure.error, undo ? MoveKind::Undo : MoveKind::Redo));
        return;
    }
    next.file = moved.moved.front();
    for (std::size_t i = 0; i < next.companions.size(); ++i)
        next.companions[i].file = moved.moved[i + 1];
    if (undo)
        history.Undone();
    else
        history.Redone();
    // With companions off the list shows every member; on, the primary alone,
    // and the index follows the group.
    const int index = ReplaceEntry(step, members.front().from, members.front().to, moved.moved.front());
    for (std::size_t i = 1; i < members.size(); ++i)
        ReplaceEntry(step, members[i].from, members[i].to, moved.moved[i]);
    if (m_listFolder.IsSameFolder(step.folder) && m_companions.Find(members.front().from))
        FollowGroup(members, moved.moved, undo ? step.oldStem : step.newStem);
    SelectAfter(index, direction);
}

// The companions an entry hides are no entries of the list: the index and
// the files they stand for follow them here.
void HistoryStep::FollowGroup(const std::vector<GroupMember>& members, const std::vector<FileIdentity>& files,
                              std::size_t stem)
{
    CompanionIndex::Group now;
    now.stemLength = stem;
    for (std::size_t i = 1; i < members.size(); ++i) {
        m_listedFiles.Remember(members[i].to, files[i]);
        now.companions.push_back(members[i].to);
    }
    m_companions.Renamed(members.front().from, members.front().to, now);
}

void HistoryStep::SelectAfter(int index, StepDirection direction)
{
    if (index < 0)
        return;
    if (direction == StepDirection::Undo)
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
