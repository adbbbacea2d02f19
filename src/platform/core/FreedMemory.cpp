#include "platform/core/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace VMR::Platform {

namespace {
size_t g_returns = 0;
}

void FreedMemory::Return() {
    ++g_returns;
#if defined(__GLIBC__)
    // Whole free pages inside the heap go too, not only its top.
    malloc_trim(0);
#endif
}

void FreedMemory::KeepWorkingHeap() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(MAPPED_BYTES));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(KEPT_TOP_BYTES));
#endif
}

size_t FreedMemory::Returns() { return g_returns; }

}  // namespace VMR::Platform
