// The counting allocator below pairs malloc and free itself; the compiler cannot see that through the
// replaced global operators.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include "DuelAllocations.h"

#include <cstdlib>
#include <new>

namespace VMR::Bench::Duel {

std::atomic<bool> AllocationsCounting{false};
std::atomic<long> AllocationsCounted{0};

}  // namespace VMR::Bench::Duel

void* operator new(std::size_t size) {
    if (VMR::Bench::Duel::AllocationsCounting.load(std::memory_order_relaxed))
        VMR::Bench::Duel::AllocationsCounted.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
