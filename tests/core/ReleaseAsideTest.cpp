/*
 * Tests ReleaseAside, which empties the containers given to it and lets go of their memory either
 * on the calling thread or, when the blocks are large, on another thread, which the tests wait for
 * with release_aside::Drain before looking. Probe stands in for a container and records the thread
 * on which it freed its bytes in a shared, mutex-guarded list. So each row clears that list,
 * releases, drains where needed and then reads the list. The last test routes the hand-back
 * through a hook set with SetPlatform to see exactly which memory is given.
 */
#include "ReleaseAside.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Stands for a container of `bytes` bytes and says on which thread it let
// them go; one moved from holds nothing and says nothing.
class Probe {
public:
    using value_type = char;

    Probe() = default;
    explicit Probe(std::size_t bytes) : m_bytes(bytes) {}
    // Moving zeroes the source, so only the object that ends up holding the bytes records a free.
    Probe(Probe&& other) noexcept : m_bytes(std::exchange(other.m_bytes, 0)) {}
    Probe& operator=(Probe&& other) noexcept
    {
        // Frees what this one held before taking over, as a real container's move assignment
        // would.
        Free();
        m_bytes = std::exchange(other.m_bytes, 0);
        return *this;
    }
    ~Probe() { Free(); }

    std::size_t capacity() const { return m_bytes; }
    // No storage stands behind a Probe; capacity() alone reports its size.
    char* data() { return nullptr; }

    static std::vector<std::thread::id> FreedOn()
    {
        const std::lock_guard lock(s_mutex);
        return s_freedOn;
    }
    static void Forget()
    {
        const std::lock_guard lock(s_mutex);
        s_freedOn.clear();
    }

private:
    void Free()
    {
        // An empty or moved-from Probe records nothing, which is why the row of zero-byte blocks
        // expects an empty record.
        if (m_bytes == 0)
            return;
        m_bytes = 0;
        // The lock guards the shared record because frees may happen on a worker thread while the
        // test thread reads it.
        const std::lock_guard lock(s_mutex);
        s_freedOn.push_back(std::this_thread::get_id());
    }

    std::size_t m_bytes = 0;
    static inline std::mutex s_mutex;
    static inline std::vector<std::thread::id> s_freedOn;
};

TEST(ReleaseAside, FreesLargeBlocksOffTheCallingThreadAndSmallOnesAtOnce)
{
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    struct Row {
        const char* label;
        std::vector<std::size_t> blocks;
        bool offThisThread;
    };
    // The choice follows all blocks passed together: two half-MiB blocks go off the thread
    // although each alone is small, while 1024 bytes are freed at once.
    const Row rows[] = {
        {"one large block", {2 * kMiB}, true},
        {"small blocks that are large together", {kMiB / 2, kMiB / 2}, true},
        {"a small block", {1024}, false},
        {"nothing", {0, 0}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Probe::Forget();
        Probe first(row.blocks[0]);
        // A row with one block pairs it with an empty Probe, so every row passes two containers.
        Probe second(row.blocks.size() > 1 ? row.blocks[1] : 0);
        ReleaseAside(first, second);
        EXPECT_EQ(first.capacity() + second.capacity(), 0u) << "the containers are left empty";
        // A small total is expected to be freed before ReleaseAside returns, so no Drain is
        // needed, and any recorded free must be this thread's.
        if (!row.offThisThread) {
            for (const std::thread::id freedOn : Probe::FreedOn())
                EXPECT_EQ(freedOn, std::this_thread::get_id());
            continue;
        }
        release_aside::Drain();
        const std::vector<std::thread::id> freedOn = Probe::FreedOn();
        EXPECT_EQ(freedOn.size(), row.blocks.size());
        for (const std::thread::id thread : freedOn)
            EXPECT_NE(thread, std::this_thread::get_id());
    }
}

TEST(ReleaseAside, LeavesRealContainersEmpty)
{
    std::vector<int> numbers(1 << 20, 7);
    std::string text(3 << 20, 'x');
    ReleaseAside(numbers, text);
    EXPECT_TRUE(numbers.empty());
    EXPECT_EQ(numbers.capacity(), 0u);
    EXPECT_TRUE(text.empty());
    numbers.push_back(1);
    EXPECT_EQ(numbers, std::vector<int>{1}) << "still usable";
    // Drains so that no pending release from this test is left running after it.
    release_aside::Drain();
}

// What the platform is handed to give back: each block's own memory, all of
// it, while the block is still held.
std::mutex s_givenMutex;
std::vector<std::pair<const void*, std::size_t>> s_given;

void RecordGiven(void* data, std::size_t bytes)
{
    const std::lock_guard lock(s_givenMutex);
    s_given.emplace_back(data, bytes);
}

TEST(ReleaseAside, HandsThePlatformEachBlockWhole)
{
    release_aside::SetPlatform(nullptr, RecordGiven);
    std::vector<std::uint64_t> numbers(300'000, 7);
    std::string text(2 << 20, 'x');
    std::vector<char> none;
    // Taken before the call, since the containers are empty afterwards: 300,000 eight-byte numbers
    // give capacity times 8, at least 2,400,000 bytes, and the string gives its capacity. The
    // empty vector must add no entry, and the order follows the arguments.
    const std::pair<const void*, std::size_t> expected[] = {
        {numbers.data(), numbers.capacity() * sizeof(std::uint64_t)},
        {text.data(), text.capacity()},
    };
    ReleaseAside(numbers, none, text);
    release_aside::Drain();
    // Puts the default platform back so that later releases are not routed to RecordGiven.
    release_aside::SetPlatform(nullptr, nullptr);
    const std::lock_guard lock(s_givenMutex);
    EXPECT_EQ(s_given, (std::vector<std::pair<const void*, std::size_t>>(std::begin(expected), std::end(expected))));
}

}  // namespace
