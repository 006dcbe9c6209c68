#pragma once
// Numbers as file headers store them: TIFF in either order, ISO media boxes
// and RAF headers big-endian. The caller has checked that the bytes are there.

#include <cstddef>
#include <cstdint>
#include <string_view>

enum class Endian { Little, Big };

inline std::uint64_t ReadUnsigned(std::string_view bytes, std::size_t at, std::size_t size, Endian endian)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t index = endian == Endian::Big ? at + i : at + size - 1 - i;
        value = (value << 8) | static_cast<unsigned char>(bytes[index]);
    }
    return value;
}

inline std::uint16_t Read16(std::string_view bytes, std::size_t at, Endian endian)
{
    return static_cast<std::uint16_t>(ReadUnsigned(bytes, at, 2, endian));
}

inline std::uint32_t Read32(std::string_view bytes, std::size_t at, Endian endian)
{
    return static_cast<std::uint32_t>(ReadUnsigned(bytes, at, 4, endian));
}
