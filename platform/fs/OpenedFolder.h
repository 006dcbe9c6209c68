#pragma once
// A folder open for the length of one operation: the *at calls work
// relative to it, so every step of the operation reaches the same folder.
// Closed when it goes out of scope.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

class OpenedFolder {
public:
    OpenedFolder() = default;
    static OpenedFolder Of(int fd) { return OpenedFolder(fd, 0); }
    static OpenedFolder Failed(int error) { return OpenedFolder(-1, error); }
    ~OpenedFolder();
    OpenedFolder(OpenedFolder&& other) noexcept
        : m_fd(std::exchange(other.m_fd, -1)), m_error(other.m_error)
    {
    }
    OpenedFolder& operator=(OpenedFolder&& other) noexcept;
    OpenedFolder(const OpenedFolder&) = delete;
    OpenedFolder& operator=(const OpenedFolder&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    // For the *at calls; -1 when not open, which every such call refuses.
    int Fd() const { return m_fd; }
    // Why it is not open: an errno, ESTALE for another folder at the path.
    int Error() const { return m_error; }
    // A path that reaches the entry relative (a NativeRelativePath) inside
    // this folder, whatever has the folder's path now, for a reader that
    // opens files by path itself; nullopt when not open.
    std::optional<std::string> PathTo(std::string_view relative) const;

private:
    OpenedFolder(int fd, int error) : m_fd(fd), m_error(error) {}

    int m_fd = -1;
    int m_error = 0;
};
