/*
 * Reads this process's figures from /proc and the kernel's clocks: memory lines from status, the
 * start time from stat against the boot clock, and processor time from the process and thread CPU
 * clocks.
 */
#include "ProcessStats.h"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

long StatusKiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // Matching at position 0 takes only a line starting with field; for "VmRSS:   12345 kB",
        // stol skips the blanks and stops at " kB", giving 12345.
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(field.size()));
    }
    return -1;
}

}  // namespace

long PeakResidentKiB()
{
    return StatusKiB("VmHWM:");
}

long ResidentKiB()
{
    return StatusKiB("VmRSS:");
}

double MillisecondsSinceProcessStart()
{
    std::ifstream statFile("/proc/self/stat");
    std::string stat;
    std::getline(statFile, stat);
    // The command name may hold blanks; the fields after it are plain.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return -1;
    // close + 2 passes the ')' and the blank after it.
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    // starttime is field 22; after the name, fields count from 3.
    for (int index = 3; index <= 22 && fields >> field; ++index) {
        if (index != 22)
            continue;
        // starttime counts clock ticks since boot; dividing by the tick rate gives seconds on
        // CLOCK_BOOTTIME's scale.
        const double startSeconds = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);
        return (static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9 - startSeconds) * 1000.0;
    }
    return -1;
}

double ProcessorMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ThreadProcessorMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
