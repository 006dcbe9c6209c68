#pragma once
// A gate that other threads wait at until the test opens it: a read that
// takes exactly as long as the test wants, with no fixed time in it. A wait
// ends at its deadline all the same, so a fault that keeps the gate shut
// fails the test rather than hanging it.

#include <chrono>
#include <condition_variable>
#include <mutex>

class Gate {
public:
    void Open();
    void Close();
    // Waits until the gate is open, or until deadline; whether it opened.
    bool Pass(std::chrono::milliseconds deadline = std::chrono::seconds(30));
    // How many threads wait at it now.
    int Waiting() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
    int m_waiting = 0;
};
