#pragma once

#include <utility>

namespace VMR::Tests {

// Heap allocations of the calling thread, counted through the sanitizer runtime's hooks. Without the
// sanitizer nothing is counted and CountsHeapAllocations() is false.
bool CountsHeapAllocations();
void StartCountingHeapAllocations();
long StopCountingHeapAllocations();

template <class F>
long HeapAllocationsOf(F&& run) {
    StartCountingHeapAllocations();
    std::forward<F>(run)();
    return StopCountingHeapAllocations();
}

}  // namespace VMR::Tests
