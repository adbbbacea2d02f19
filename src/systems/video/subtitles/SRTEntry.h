#pragma once

#include <chrono>
#include <string>

namespace VMR::Core::Services::SRT {

// One subtitle cue.
struct SRTEntry {
    // The cue number from the file; 0 when that line is not a number.
    int Index = 0;
    // Zero when the timing line cannot be read.
    std::chrono::milliseconds Begin{0};
    std::chrono::milliseconds End{0};
    // The cue's text lines, each followed by "\n".
    std::string content;

    bool operator==(const SRTEntry&) const = default;
};

}  // namespace VMR::Core::Services::SRT
