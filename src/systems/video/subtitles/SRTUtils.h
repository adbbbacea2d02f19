#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "systems/video/subtitles/SRTEntry.h"

namespace VMR::Core::Services::SRT {

// Subtitles in the SubRip layout. Pure functions of their input: unreadable numbers and times read as 0,
// and nothing is thrown or logged.
class SRTUtils {
public:
    static constexpr std::string_view TIMING_SEPARATOR = " --> ";

    // The cues of a file already split into lines, in file order. A trailing cue without a text line is
    // dropped.
    static std::vector<SRTEntry> Parse(const std::vector<std::string>& lines);
    // The same for a whole text: lines end at "\n", an "\r" before it is dropped, and so is a leading
    // byte-order mark.
    static std::vector<SRTEntry> Parse(std::string_view text);
    // hours:minutes:seconds,milliseconds; values past their range carry over.
    static std::chrono::milliseconds GetTimeSpanFromStringDuration(std::string_view duration);
};

}  // namespace VMR::Core::Services::SRT
