#include "LargeBlockRelease.h"

#include "ReleaseAside.h"

#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr std::uintptr_t kStep = std::uintptr_t{1} << 20;

void YieldToEveryOtherThread()
{
    // Linux applies it to the calling thread alone. Refused, the thread runs
    // at the usual priority.
    const sched_param none{};
    sched_setscheduler(0, SCHED_IDLE, &none);
}

// The whole pages inside the block; what is in them is never read again.
void GiveBackPages(void* data, std::size_t bytes)
{
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    std::uintptr_t at = (begin + page - 1) / page * page;
    const std::uintptr_t end = (begin + bytes) / page * page;
    for (; at < end; at += kStep) {
        const std::uintptr_t length = end - at < kStep ? end - at : kStep;
        madvise(reinterpret_cast<void*>(at), length, MADV_DONTNEED);
    }
}

}  // namespace

void SetUpLargeBlockRelease()
{
#if defined(__GLIBC__)
    // A fixed threshold: by default glibc raises it to the size of each
    // mapped block freed, and the next blocks of a large list then come from
    // the heap.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(release_aside::kAsideFrom));
#endif
    release_aside::SetPlatform(YieldToEveryOtherThread, GiveBackPages);
}
