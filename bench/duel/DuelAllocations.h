#pragma once

#include <atomic>

namespace VMR::Bench::Duel {

// Heap allocations made through the global operator new of this benchmark binary, counted only while
// counting is on.
extern std::atomic<bool> AllocationsCounting;
extern std::atomic<long> AllocationsCounted;

inline void StartCountingAllocations() {
    AllocationsCounted = 0;
    AllocationsCounting = true;
}
inline long StopCountingAllocations() {
    AllocationsCounting = false;
    return AllocationsCounted.load();
}

}  // namespace VMR::Bench::Duel
