#pragma once
// A ByteSource over bytes already in memory; the bytes must outlive it.

#include "ByteSource.h"

class MemoryBytes final : public ByteSource {
public:
    explicit MemoryBytes(std::string_view bytes) : m_bytes(bytes) {}

    std::string_view Read(std::uint64_t offset, std::size_t size) override
    {
        if (offset >= m_bytes.size())
            return {};
        return m_bytes.substr(static_cast<std::size_t>(offset), size);
    }

private:
    std::string_view m_bytes;
};
