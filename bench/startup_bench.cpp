// From exec to the main window mapped, on the X server DISPLAY names (run it
// under `xvfb-run -a`, with no window manager, so that the program's own
// window is what gets mapped): the real program, beside a minimal Qt 6
// Widgets dialog started the same way in the same run, in turns. For each,
// the processor time it had used and the shared objects it had mapped when
// its window appeared.
//
// Usage: startup_bench [ROUNDS [PROGRAM]]   (default 10, this build's sorabun)

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Start {
    double toMappedMs = -1;
    double processorMs = -1;
    int sharedObjects = -1;
};

double ProcessorMsOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string skip;
    // After the name: state and ten more fields, then utime and stime.
    for (int i = 0; i < 11; ++i)
        fields >> skip;
    long user = 0;
    long system = 0;
    fields >> user >> system;
    return 1000.0 * static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

int SharedObjectsOf(pid_t pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> objects;
    std::string line;
    while (std::getline(maps, line)) {
        const std::size_t slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
            objects.insert(line.substr(slash));
    }
    return static_cast<int>(objects.size());
}

// Waits for the first top-level window mapped after the start; -1 after 20 s.
bool WaitForMap(xcb_connection_t* connection, Clock::time_point start)
{
    const int fd = xcb_get_file_descriptor(connection);
    while (Clock::now() - start < std::chrono::seconds(20)) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
            std::free(event);
            if (mapped)
                return true;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval wait{0, 100000};
        ::select(fd + 1, &readable, nullptr, nullptr, &wait);
    }
    return false;
}

Start Measure(xcb_connection_t* connection, const char* program)
{
    Start result;
    xcb_flush(connection);
    const Clock::time_point start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Qt's notes on an unset runtime folder and the like are not measured.
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDERR_FILENO);
        ::execl(program, program, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (WaitForMap(connection, start)) {
        result.toMappedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        result.processorMs = ProcessorMsOf(pid);
        result.sharedObjects = SharedObjectsOf(pid);
    }
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    // Whatever else the window's end sends is not the next start's.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
        std::free(event);
    return result;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

void Print(const char* what, const std::vector<Start>& starts)
{
    std::vector<double> clock;
    std::vector<double> processor;
    for (const Start& start : starts) {
        clock.push_back(start.toMappedMs);
        processor.push_back(start.processorMs);
    }
    const auto [low, high] = std::minmax_element(clock.begin(), clock.end());
    std::printf("%-22s %6.1f ms (%.1f–%.1f)   processor %5.0f ms   %d shared objects\n", what, Median(clock), *low,
                *high, Median(processor), starts.back().sharedObjects);
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const char* const sorabun = argc > 2 ? argv[2] : SORABUN_PROGRAM;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_bench: no X server (run it under xvfb-run -a)\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);

    // One start of each first, not counted: the files then come from the
    // page cache for both alike.
    Measure(connection, sorabun);
    Measure(connection, SORABUN_MINIMAL_DIALOG);
    std::vector<Start> program;
    std::vector<Start> minimal;
    for (int i = 0; i < rounds; ++i) {
        program.push_back(Measure(connection, sorabun));
        minimal.push_back(Measure(connection, SORABUN_MINIMAL_DIALOG));
        if (program.back().toMappedMs < 0 || minimal.back().toMappedMs < 0) {
            std::fprintf(stderr, "startup_bench: a window was not mapped within 20 s\n");
            return 1;
        }
    }
    std::printf("exec to the window mapped, median (min–max) of %d:\n", rounds);
    Print(argc > 2 ? argv[2] : "sorabun", program);
    Print("minimal Qt 6 dialog", minimal);
    std::vector<double> clock;
    for (int i = 0; i < rounds; ++i)
        clock.push_back(program[i].toMappedMs / minimal[i].toMappedMs);
    std::printf("ratio, median of the rounds: %.2f\n", Median(clock));
    xcb_disconnect(connection);
    return 0;
}
