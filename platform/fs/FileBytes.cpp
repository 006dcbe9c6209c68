#include "FileBytes.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <unistd.h>

namespace {

// Enough for a JPEG's EXIF block up to its maker note and for the boxes at a
// HEIF file's start in one read; a page-cache copy of this size costs less
// than a second read.
constexpr std::size_t kWindow = 16 * 1024;
// A header that claims more is broken: nothing here reads a block this large.
constexpr std::size_t kLargestRead = 64 * 1024 * 1024;

}  // namespace

std::string_view FileBytes::Read(std::uint64_t offset, std::size_t size)
{
    if (offset >= m_windowStart && offset - m_windowStart <= m_window.size() &&
        size <= m_window.size() - (offset - m_windowStart) && !m_window.empty())
        return std::string_view(m_window).substr(offset - m_windowStart, size);
    if (size > kLargestRead || offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()) - kLargestRead)
        return {};
    m_window.resize(std::max(size, kWindow));
    m_windowStart = offset;
    std::size_t filled = 0;
    while (filled < m_window.size()) {
        const ssize_t got = pread(m_fd, m_window.data() + filled, m_window.size() - filled,
                                  static_cast<off_t>(offset + filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    m_window.resize(filled);
    return std::string_view(m_window).substr(0, std::min(size, filled));
}
