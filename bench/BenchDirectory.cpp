/*
 * Makes a fresh folder under /tmp holding count empty numbered files, counting those made so
 * Complete can tell a short folder; the destructor removes the whole tree, and MakeBenchDirectory
 * hands back only a complete one.
 */
#include "BenchDirectory.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

BenchDirectory::BenchDirectory(std::size_t count) : m_count(count)
{
    char pattern[] = "/tmp/sorabun-bench-XXXXXX";
    // mkdtemp fills in the XXXXXX in place; when it fails m_path stays empty, so the destructor
    // removes nothing and Complete is false for any count above zero.
    if (!mkdtemp(pattern))
        return;
    m_path = pattern;
    char name[64];
    for (std::size_t i = 1; i <= count; ++i) {
        std::snprintf(name, sizeof name, "/写真%06zu.jpg", i);
        const int fd = open((m_path + name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // O_EXCL refuses a name that already exists; the first file not made ends the loop with
        // m_made short of m_count.
        if (fd < 0)
            return;
        close(fd);
        ++m_made;
    }
}

BenchDirectory::~BenchDirectory()
{
    if (m_path.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::vector<std::string> BenchDirectory::Names() const
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(m_path.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::unique_ptr<BenchDirectory> MakeBenchDirectory(std::size_t count, const char* what)
{
    std::printf("%zu %s: making the folder...\n", count, what);
    std::fflush(stdout);
    auto folder = std::make_unique<BenchDirectory>(count);
    if (folder->Complete())
        return folder;
    std::printf("  could not make %zu files under /tmp; skipped\n", count);
    return nullptr;
}
