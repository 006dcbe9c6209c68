#pragma once
// A file's bytes as the header readers ask for them: a few at a time, at any
// offset, so that a reader walking a large camera file reads only the parts
// its pointers lead to.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to size bytes from offset: fewer where the bytes end, none past the
    // end. The view stays valid until the next call.
    virtual std::string_view Read(std::uint64_t offset, std::size_t size) = 0;
};

// The part of a file that a structure's own offsets may reach: a TIFF block
// inside an APP1 segment, an item of a HEIF file. end is past the last byte;
// the largest value where only the file's own end bounds it.
struct ByteRange {
    std::uint64_t begin = 0;
    std::uint64_t end = std::numeric_limits<std::uint64_t>::max();

    // Whether size bytes at offset (counted from begin) lie inside.
    bool Holds(std::uint64_t offset, std::uint64_t size) const
    {
        const std::uint64_t length = end - begin;
        return offset <= length && size <= length - offset;
    }
};

// Exactly size bytes at offset, or nullopt where the bytes end before.
inline std::optional<std::string_view> ReadExactly(ByteSource& source, std::uint64_t offset, std::size_t size)
{
    const std::string_view bytes = source.Read(offset, size);
    if (bytes.size() != size)
        return std::nullopt;
    return bytes;
}
