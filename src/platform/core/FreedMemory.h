#pragma once

#include <cstddef>

namespace VMR::Platform {

// Hands the heap's free pages back to the system. The C library keeps what a closed screen freed (its
// trees, its pictures' pixels, the GL copies of its textures) as holes below what is still in use, so
// resident memory would stay at its highest after every screen. Called where much was just freed (a
// screen's bundles, a screen's GL copies); it costs a walk of the heap, so not on every frame.
class FreedMemory {
public:
    // Frees of at least this many bytes are worth handing back at once.
    static constexpr size_t WORTH_BYTES = 4u * 1024u * 1024u;

    static void Return();
    // How many times Return ran (for tests).
    static size_t Returns();
};

}  // namespace VMR::Platform
