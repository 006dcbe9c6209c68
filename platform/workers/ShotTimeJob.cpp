#include "ShotTimeJob.h"

#include "FileFinder.h"
#include "PathMapping.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kDirectory = 0x10;
constexpr std::uint32_t kDevice = 0x04;  // also a FIFO or socket

// Reading a FIFO or a device would wait forever, and a folder has no header.
bool HasHeaders(const WIN32_FIND_DATAA& found)
{
    return !(found.dwFileAttributes & (kDirectory | kDevice));
}

// The readers take a path; this one leads through the opened folder, so the
// file read is the one looked up there.
std::optional<std::string> PathThrough(const OpenedFolder& folder, const CString& name)
{
    const std::optional<std::string> relative = NativeRelativePath(name);
    if (!relative || !folder.IsOpen())
        return std::nullopt;
    return "/proc/self/fd/" + std::to_string(folder.Fd()) + "/" + *relative;
}

}  // namespace

ShotTimeJob::ShotTimeJob(const FolderHandle& folder, std::vector<CString> names, Reader reader)
    : m_folder(folder), m_names(std::move(names)), m_reader(std::move(reader)), m_thread([this] { Run(); })
{
}

ShotTimeJob::~ShotTimeJob()
{
    Cancel();
    m_thread.join();
}

bool ShotTimeJob::WaitFor(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    return m_finishedChanged.wait_for(lock, timeout, [this] { return m_finished; });
}

bool ShotTimeJob::IsFinished() const
{
    std::lock_guard lock(m_mutex);
    return m_finished;
}

void ShotTimeJob::Cancel()
{
    m_cancelled = true;
}

// Reading waits on the disk as much as on the processor: every core reads,
// and at least two, so one file that is slow to come does not hold up the
// rest.
int ShotTimeJob::ReaderCount()
{
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, 4u));
}

std::optional<ShotEntry> ShotTimeJob::Entry(FileFinder& finder, const OpenedFolder& folder, const CString& name) const
{
    WIN32_FIND_DATAA found;
    if (!finder.FindFileIn(folder, name, found))
        return std::nullopt;
    ShotEntry entry{found.cFileName, TicksOf(found.ftLastWriteTime), std::nullopt};
    const std::optional<std::string> path = PathThrough(folder, name);
    if (path && HasHeaders(found))
        entry.shot = m_reader(*path);
    return entry;
}

void ShotTimeJob::Run()
{
    // Open for this run only: between runs the folder is not held.
    const OpenedFolder folder = m_folder.Reopen();
    // Each reader takes the next file; each entry keeps its place, so equal
    // times keep the list's order however the readers interleave.
    std::vector<std::optional<ShotEntry>> found(m_names.size());
    std::atomic<std::size_t> next{0};
    const auto read = [&] {
        FileFinder finder;
        for (std::size_t i = next++; i < m_names.size() && !m_cancelled; i = next++) {
            found[i] = Entry(finder, folder, m_names[i]);
            ++m_filesDone;
        }
    };
    std::vector<std::thread> helpers;
    for (int i = 1; i < ReaderCount(); ++i)
        helpers.emplace_back(read);
    read();
    for (std::thread& helper : helpers)
        helper.join();
    if (!m_cancelled) {
        std::vector<ShotEntry> entries;
        entries.reserve(found.size());
        for (std::optional<ShotEntry>& entry : found) {
            if (entry)
                entries.push_back(std::move(*entry));
        }
        m_ordered = OrderByShotTime(entries);
    }
    std::lock_guard lock(m_mutex);
    m_finished = true;
    m_finishedChanged.notify_all();
}
