/*
 * Keeps steps in a list with a cursor m_done. Steps before it can be undone, and the step at it
 * can be redone.
 */
#include "RenameHistory.h"

void RenameHistory::Record(const RenameStep& step)
{
    // Cuts off the redoable steps. For example, with 3 steps and one undone, the third step is
    // dropped.
    m_steps.resize(m_done);
    m_steps.push_back(step);
    m_done = m_steps.size();
}

const RenameStep* RenameHistory::NextUndo() const
{
    return m_done == 0 ? nullptr : &m_steps[m_done - 1];
}

const RenameStep* RenameHistory::NextRedo() const
{
    return m_done == m_steps.size() ? nullptr : &m_steps[m_done];
}

void RenameHistory::Undone()
{
    if (m_done > 0)
        --m_done;
}

void RenameHistory::Redone()
{
    if (m_done < m_steps.size())
        ++m_done;
}
