#pragma once
// A file opened for the preview, never anything else: the path is looked at
// first and only a regular file is opened (a FIFO, socket or device could
// block, or act on being opened), without blocking, and looked at again once
// open, since it may have been replaced in between.

#include "PreviewFailure.h"

#include <cstdint>
#include <string>

class PreviewFile {
public:
    explicit PreviewFile(const std::string& path);
    ~PreviewFile();
    PreviewFile(const PreviewFile&) = delete;
    PreviewFile& operator=(const PreviewFile&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    // Why nothing can be shown of the file, when it is not open.
    PreviewFailure Failure() const { return m_failure; }
    int Descriptor() const { return m_fd; }
    std::int64_t Size() const { return m_size; }
    std::int64_t LastWrite() const { return m_lastWrite; }  // seconds since the epoch
    bool Known() const { return m_known; }                   // size and time are the file's
    // A name that opens this same open file, for the libraries that want a
    // path; the path itself could meanwhile lead elsewhere.
    std::string DescriptorPath() const;

private:
    int m_fd = -1;
    PreviewFailure m_failure = PreviewFailure::None;
    std::int64_t m_size = 0;
    std::int64_t m_lastWrite = 0;
    bool m_known = false;
};
