#include "WaitUntil.h"

#include <thread>

namespace {

// Short enough that a condition met is seen at once, long enough that a
// waiting test leaves the cores to the threads it waits for.
constexpr std::chrono::milliseconds kBetweenChecks{2};

std::function<void()>& WorkBetweenChecks()
{
    static std::function<void()> work;
    return work;
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline)
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        if (WorkBetweenChecks())
            WorkBetweenChecks()();
        std::this_thread::sleep_for(kBetweenChecks);
    }
}

void SetWorkBetweenChecks(std::function<void()> work)
{
    WorkBetweenChecks() = std::move(work);
}
