#include "support/HeapAllocations.h"

#include <cstddef>

// GCC marks the sanitizer build with a macro, clang with a feature.
#if defined(__SANITIZE_ADDRESS__)
#define VMR_TESTS_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VMR_TESTS_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(VMR_TESTS_ADDRESS_SANITIZER)
// The sanitizer runtime's allocation hooks (GCC ships no header for them).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));
#endif

namespace VMR::Tests {
namespace {

thread_local bool Counting = false;
thread_local long Counted = 0;

#if defined(VMR_TESTS_ADDRESS_SANITIZER)
void OnAllocation(const volatile void*, size_t) {
    if (Counting) ++Counted;
}
void OnRelease(const volatile void*) {}
const bool Hooked = __sanitizer_install_malloc_and_free_hooks(OnAllocation, OnRelease) != 0;
#else
const bool Hooked = false;
#endif

}  // namespace

bool CountsHeapAllocations() { return Hooked; }

void StartCountingHeapAllocations() {
    Counted = 0;
    Counting = true;
}

long StopCountingHeapAllocations() {
    Counting = false;
    return Counted;
}

}  // namespace VMR::Tests
