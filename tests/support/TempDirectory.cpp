/*
 * Creates a uniquely named directory with mkdtemp. Its methods read and write names inside it, and
 * the destructor restores directory permissions and then removes everything.
 */
#include "TempDirectory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

TempDirectory::TempDirectory(const std::string& parent)
{
    std::string pattern = parent + "/sorabun-test-XXXXXX";
    // mkdtemp overwrites the trailing XXXXXX in place, so the pattern needs a writable buffer that
    // ends in a null byte.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = buffer.data();
}

TempDirectory::~TempDirectory()
{
    std::error_code ignored;
    // A test may have taken the permissions away; give them back first.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path, ignored)) {
        if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
            chmod(entry.path().c_str(), 0700);
    }
    // Errors are ignored because a destructor must not throw.
    std::filesystem::remove_all(m_path, ignored);
}

void TempDirectory::Write(const std::string& name, const std::string& content) const
{
    std::ofstream out(Path(name), std::ios::binary);
    out << content;
    // This checks the stream after writing, so a failure either to open or to write throws.
    if (!out)
        throw std::runtime_error("cannot write " + Path(name));
}

std::string TempDirectory::MakeDirectory(const std::string& name) const
{
    // mkdir throws if the name already exists, so each name can be made only once.
    if (mkdir(Path(name).c_str(), 0755) != 0)
        throw std::runtime_error("cannot make " + Path(name));
    return Path(name);
}

std::string TempDirectory::Read(const std::string& name) const
{
    std::ifstream in(Path(name), std::ios::binary);
    // A file that cannot be opened reads as "<missing>", which lets Snapshot and comparisons show
    // a missing file as a value.
    if (!in)
        return "<missing>";
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool TempDirectory::Exists(const std::string& name) const
{
    struct stat st;
    // lstat means a dangling symlink still counts as existing.
    return lstat(Path(name).c_str(), &st) == 0;
}

std::map<std::string, std::string> TempDirectory::Snapshot() const
{
    std::map<std::string, std::string> entries;
    // Only top-level entries are listed, keyed by name, so two snapshots compare the whole top of
    // the directory.
    for (const auto& entry : std::filesystem::directory_iterator(m_path))
        entries[entry.path().filename().string()] = Read(entry.path().filename().string());
    return entries;
}
