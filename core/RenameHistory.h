#pragma once
// The renames of this run, for undo and redo. Held in memory only: the
// history is gone when the program ends. Folder is what a step keeps of the
// folder the rename happened in, File what it keeps of the file it moved
// (the program keeps both by device and inode, so that undo moves that file
// in that folder or nothing).

#include "CString.h"

#include <cstddef>
#include <vector>

// A file renamed together with a step's file, as one of its photo's
// companions: file is where the step left it, as for the step's own file.
template <class File>
struct RenamedCompanion {
    File file;
    CString oldName;
    CString newName;
};

// One rename as the rename dialog made it: oldName in folder was moved to
// newName (a "/" in newName led into a subfolder). file is the file as it is
// now, under newName while the step is done, under oldName once undone.
// position is the list entry it replaced, a hint for finding the entry again.
// A photo's companions moved with the file, all of them or none; each stem
// is how many leading bytes of a name every member of the group shares,
// before and after the rename.
template <class Folder, class File>
struct RenameStep {
    Folder folder;
    File file;
    CString oldName;
    CString newName;
    int position = -1;
    std::vector<RenamedCompanion<File>> companions{};
    std::size_t oldStem = 0;
    std::size_t newStem = 0;
};

template <class Folder, class File>
class RenameHistory {
public:
    using Step = RenameStep<Folder, File>;

    // A new rename: what could be redone is gone.
    void Record(const Step& step)
    {
        m_steps.resize(m_done);
        m_steps.push_back(step);
        m_done = m_steps.size();
    }
    // The step Undo would take back, or nullptr when there is none. A move
    // that changed the file without taking the step back (it ended under
    // another name) records that in the step.
    const Step* NextUndo() const { return m_done == 0 ? nullptr : &m_steps[m_done - 1]; }
    Step* NextUndo() { return m_done == 0 ? nullptr : &m_steps[m_done - 1]; }
    // The step Redo would make again, or nullptr when there is none.
    const Step* NextRedo() const { return m_done == m_steps.size() ? nullptr : &m_steps[m_done]; }
    Step* NextRedo() { return m_done == m_steps.size() ? nullptr : &m_steps[m_done]; }
    // The file of NextUndo (NextRedo) was moved: the step changes side. A
    // refused move calls neither, so the step stays for another try.
    void Undone()
    {
        if (m_done > 0)
            --m_done;
    }
    void Redone()
    {
        if (m_done < m_steps.size())
            ++m_done;
    }

private:
    std::vector<Step> m_steps;
    std::size_t m_done = 0;  // m_steps[0, m_done) can be undone, the rest redone
};
