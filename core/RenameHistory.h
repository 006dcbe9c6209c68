#pragma once
// The renames of this run, for undo and redo. Held in memory only: the
// history is gone when the program ends.

#include "CString.h"

#include <cstddef>
#include <vector>

// One rename as the rename dialog made it: the file directory + oldName was
// moved to directory + newName (a "/" in newName led into a subfolder).
// position is the list entry it replaced, a hint for finding the entry again.
struct RenameStep {
    CString directory;
    CString oldName;
    CString newName;
    int position = -1;
};

class RenameHistory {
public:
    // A new rename: what could be redone is gone.
    void Record(const RenameStep& step);
    // The step Undo would take back, or nullptr when there is none.
    const RenameStep* NextUndo() const;
    // The step Redo would make again, or nullptr when there is none.
    const RenameStep* NextRedo() const;
    // The file of NextUndo (NextRedo) was moved: the step changes side. A
    // refused move calls neither, so the step stays for another try.
    void Undone();
    void Redone();

private:
    std::vector<RenameStep> m_steps;
    std::size_t m_done = 0;  // m_steps[0, m_done) can be undone, the rest redone
};
