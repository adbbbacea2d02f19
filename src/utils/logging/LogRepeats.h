#pragma once

#include <cstddef>
#include <string_view>

#include "utils/logging/Log.h"

namespace VMR::Core::Utils::Logging {

// Warnings a run may meet many times over (an asset asked for on every screen): the first of each text is
// written, its repeats are only counted until SayRepeats, which the end of a run calls. At most MAX_TEXTS
// texts are counted (the texts come from served data); beyond them each warning is written as it comes.
class LogRepeats {
public:
    static constexpr size_t MAX_TEXTS = 1024;
    static void WarningOnce(const Log& log, std::string_view message);
    // Writes each warning met more than once again, once, with its count ("... (93 times)"), and forgets them.
    static void SayRepeats();
    // Forgets the counts without writing them (a new run of the logger).
    static void Forget();
};

}  // namespace VMR::Core::Utils::Logging
