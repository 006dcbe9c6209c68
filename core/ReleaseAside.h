#pragma once
// Large blocks of memory given back to the system on a thread of their own.
// A list of a million names holds some hundred megabytes, and the system
// takes pages back one by one: emptying the list or closing its window would
// wait milliseconds for that. Smaller blocks are freed at once, where they
// are, as before.

#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace release_aside {

// Below this many bytes in all, freeing costs less than handing over.
inline constexpr std::size_t kAsideFrom = std::size_t{1} << 20;

struct Held {
    virtual ~Held() = default;
    // Calls with each block's memory, its first byte and its size.
    virtual void ForEachBlock(void (*with)(void* data, std::size_t bytes)) = 0;
};

// Frees held on the releasing thread, started when first needed.
void Hand(std::unique_ptr<Held> held);
// What the platform does on the releasing thread, set before anything is
// handed over: start runs as the thread starts (it has the thread yield the
// processor to every other thread), giveBack with each block's memory before
// the block is freed (it gives the pages back a little at a time, where
// freeing the block at once would hold up the interface thread's own
// allocations until every page was back). Either may be null.
void SetPlatform(void (*start)(), void (*giveBack)(void* data, std::size_t bytes));
// Returns once everything handed before has been freed.
void Drain();

}  // namespace release_aside

// Takes the memory of the containers, which are left empty, and frees it off
// this thread when it is large:
//   ReleaseAside(m_entries, m_texts);  // m_entries.empty(), m_texts.empty()
template <class... Blocks>
void ReleaseAside(Blocks&... blocks)
{
    // The pages may be given back before the blocks are destroyed: what is
    // in them is never read again.
    static_assert((std::is_trivially_destructible_v<typename Blocks::value_type> && ...));
    struct Holder final : release_aside::Held {
        explicit Holder(Blocks&... from) : held(std::exchange(from, Blocks())...) {}
        void ForEachBlock(void (*with)(void* data, std::size_t bytes)) override
        {
            const auto withBlock = [with](auto& block) {
                if (block.capacity() > 0)
                    with(block.data(), block.capacity() * sizeof(*block.data()));
            };
            std::apply([&withBlock](auto&... block) { (withBlock(block), ...); }, held);
        }
        std::tuple<Blocks...> held;
    };
    const std::size_t bytes = (std::size_t{0} + ... + (blocks.capacity() * sizeof(typename Blocks::value_type)));
    auto holder = std::make_unique<Holder>(blocks...);
    if (bytes >= release_aside::kAsideFrom)
        release_aside::Hand(std::move(holder));
}
