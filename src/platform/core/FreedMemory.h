#pragma once

#include <cstddef>
#include <string_view>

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
    // The process's heap policy, set once at its start: blocks of at least MAPPED_BYTES are mapped on
    // their own (a screen's large pictures go back to the system when freed), and the heap's top is kept
    // until KEPT_TOP_BYTES lie free there. Left to itself, the C library moves both limits with the
    // largest block freed so far and gives its top back between two decodes of a duel stream, whose next
    // result then faults in every page again. What this keeps is handed back by Return between scenes.
    static constexpr size_t MAPPED_BYTES = 4u * 1024u * 1024u;
    static constexpr size_t KEPT_TOP_BYTES = 16u * 1024u * 1024u;
    static void KeepWorkingHeap();
    // The program's relocation table: the loader reads it once, before main, and nothing reads it
    // again, yet its pages would stay resident for the whole run. LetGoOfRelocations drops its whole
    // pages (a read brings them in again from the file); empty when the program has none.
    static std::string_view Relocations();
    static void LetGoOfRelocations();
    // How many times Return ran (for tests).
    static size_t Returns();
};

}  // namespace VMR::Platform
