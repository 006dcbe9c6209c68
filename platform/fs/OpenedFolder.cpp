/*
 * Owns one descriptor, closed when the object dies or when a move replaces it. A moved-from object
 * holds -1, so each descriptor is closed once.
 */
#include "OpenedFolder.h"

#include "LinuxPaths.h"

#include <unistd.h>

OpenedFolder::~OpenedFolder()
{
    if (m_fd >= 0)
        close(m_fd);
}

OpenedFolder& OpenedFolder::operator=(OpenedFolder&& other) noexcept
{
    // Skipped on self-move, which would otherwise close the descriptor it keeps.
    if (this != &other) {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_error = other.m_error;
    }
    return *this;
}

std::optional<std::string> OpenedFolder::PathTo(std::string_view relative) const
{
    if (!IsOpen())
        return std::nullopt;
    return DescriptorPath(m_fd) + "/" + std::string(relative);
}
