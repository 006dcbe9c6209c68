#pragma once
// An open file's bytes for the header readers, read with pread in windows:
// one read serves the many small reads of a walk through nearby headers.

#include "ByteSource.h"

#include <cstdint>
#include <string>

class FileBytes final : public ByteSource {
public:
    // fd stays the caller's; it is only read, at explicit offsets.
    explicit FileBytes(int fd) : m_fd(fd) {}

    std::string_view Read(std::uint64_t offset, std::size_t size) override;

private:
    const int m_fd;
    std::string m_window;
    std::uint64_t m_windowStart = 0;
};
