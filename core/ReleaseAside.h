#pragma once
// Large blocks of memory given back to the system on a thread of their own.
// A list of a million names holds some hundred megabytes, and the system
// takes pages back one by one: emptying the list or closing its window would
// wait milliseconds for that. Smaller blocks are freed at once, where they
// are, as before.

#include <cstddef>
#include <memory>
#include <tuple>
#include <utility>

namespace release_aside {

// Below this many bytes in all, freeing costs less than handing over.
inline constexpr std::size_t kAsideFrom = std::size_t{1} << 20;

struct Held {
    virtual ~Held() = default;
};

// Frees held on the releasing thread, started when first needed.
void Hand(std::unique_ptr<Held> held);
// Returns once everything handed before has been freed.
void Drain();

}  // namespace release_aside

// Takes the memory of the containers, which are left empty, and frees it off
// this thread when it is large:
//   ReleaseAside(m_entries, m_texts);  // m_entries.empty(), m_texts.empty()
template <class... Blocks>
void ReleaseAside(Blocks&... blocks)
{
    struct Holder final : release_aside::Held {
        explicit Holder(Blocks&... from) : held(std::exchange(from, Blocks())...) {}
        std::tuple<Blocks...> held;
    };
    const std::size_t bytes = (std::size_t{0} + ... + (blocks.capacity() * sizeof(typename Blocks::value_type)));
    auto holder = std::make_unique<Holder>(blocks...);
    if (bytes >= release_aside::kAsideFrom)
        release_aside::Hand(std::move(holder));
}
