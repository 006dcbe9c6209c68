/*
 * Keeps one mutex-guarded open flag that waiting threads block on, together with a count of the
 * threads currently inside Pass.
 */
#include "Gate.h"

void Gate::Open()
{
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
    }
    // Notifies after the lock is released. Close wakes no one, so waiters simply keep waiting.
    m_changed.notify_all();
}

void Gate::Close()
{
    std::lock_guard lock(m_mutex);
    m_open = false;
}

bool Gate::Pass(std::chrono::milliseconds deadline)
{
    std::unique_lock lock(m_mutex);
    ++m_waiting;
    // The predicate rechecks m_open on every wakeup, so a spurious wakeup cannot let a thread pass
    // a closed gate.
    const bool opened = m_changed.wait_for(lock, deadline, [this] { return m_open; });
    --m_waiting;
    return opened;
}

int Gate::Waiting() const
{
    std::lock_guard lock(m_mutex);
    return m_waiting;
}
