#pragma once

#include <cstdint>

namespace VMR::Platform {

// A counter that moves whenever something of one kind may have changed, so that work reading it can be
// skipped while it stands still. Each kind is its own type (the tag).
template <class Tag>
class ChangeMark {
public:
    static void Mark() { ++s_count; }
    static uint64_t Count() { return s_count; }

private:
    // The loop's thread only: the readers and the setters that mark run there.
    static inline uint64_t s_count = 1;
};

}  // namespace VMR::Platform
