#include "ReleaseAside.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace release_aside {
namespace {

// One thread frees what it is handed, in order. It is never stopped nor
// joined: a list may be emptied while the process ends, from any static
// destructor, and what is still queued then goes with the process.
class Releaser {
public:
    void SetPlatform(void (*start)(), void (*giveBack)(void* data, std::size_t bytes))
    {
        const std::lock_guard lock(m_mutex);
        m_start = start;
        m_giveBack = giveBack;
    }

    void Hand(std::unique_ptr<Held> held)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_queue.push_back(std::move(held));
            ++m_handed;
            if (!m_started) {
                m_started = true;
                std::thread([this, start = m_start] {
                    if (start)
                        start();
                    Run();
                }).detach();
            }
        }
        m_wake.notify_all();
    }

    void Drain()
    {
        std::unique_lock lock(m_mutex);
        const unsigned long long until = m_handed;
        m_wake.wait(lock, [&] { return m_freed >= until; });
    }

private:
    void Run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return !m_queue.empty(); });
            std::unique_ptr<Held> held = std::move(m_queue.front());
            m_queue.pop_front();
            void (*const giveBack)(void*, std::size_t) = m_giveBack;
            lock.unlock();
            if (giveBack)
                held->ForEachBlock(giveBack);
            held.reset();
            lock.lock();
            ++m_freed;
            m_wake.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::unique_ptr<Held>> m_queue;
    unsigned long long m_handed = 0;
    unsigned long long m_freed = 0;
    bool m_started = false;
    void (*m_start)() = nullptr;
    void (*m_giveBack)(void* data, std::size_t bytes) = nullptr;
};

Releaser& TheReleaser()
{
    // Never destroyed, so that a list destroyed late in the process's end
    // still has somewhere to go.
    static Releaser* const releaser = new Releaser;
    return *releaser;
}

}  // namespace

void Hand(std::unique_ptr<Held> held)
{
    TheReleaser().Hand(std::move(held));
}

void SetPlatform(void (*start)(), void (*giveBack)(void* data, std::size_t bytes))
{
    TheReleaser().SetPlatform(start, giveBack);
}

void Drain()
{
    TheReleaser().Drain();
}

}  // namespace release_aside
