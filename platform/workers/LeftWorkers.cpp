/*
 * Counts workers let go while busy; atomic because they end on their own threads.
 */
#include "LeftWorkers.h"

#include <atomic>

namespace {

std::atomic<int> g_leftRunning{0};

}  // namespace

void WorkerLeftRunning()
{
    ++g_leftRunning;
}

void LeftWorkerEnded()
{
    --g_leftRunning;
}

bool WorkersLeftRunning()
{
    return g_leftRunning.load() > 0;
}
