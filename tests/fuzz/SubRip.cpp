// SubRip subtitles: any text gives cues (unreadable numbers and times as 0), never a fault.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "systems/video/subtitles/SRTUtils.h"

using VMR::Core::Services::SRT::SRTUtils;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    VMR::Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = VMR::Fuzz::AsText(data, size);
    const auto cues = SRTUtils::Parse(text);
    // The text form and the lines form read the same cues.
    std::vector<std::string> lines;
    // Splits the text by hand into the lines that the second overload takes.
    std::string_view rest = text;
    // A UTF-8 byte order mark is no part of the first line.
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
    while (true) {
        const auto end = rest.find('\n');
        std::string line(rest.substr(0, end));
        // Lines ending in "\r\n" lose both characters, but a single "\r" elsewhere in the line
        // stays.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        // The check comes after the push, so the piece behind the last newline counts as a line
        // even when empty: "a\n" gives "a" and "", and empty text gives one empty line.
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    const auto fromLines = SRTUtils::Parse(lines);
    // Equal counts first, since the loop indexes both lists by the size of one.
    FUZZ_CHECK(fromLines.size() == cues.size());
    for (size_t i = 0; i < cues.size(); ++i) {
        FUZZ_CHECK(cues[i].Index == fromLines[i].Index && cues[i].Begin == fromLines[i].Begin &&
                   cues[i].End == fromLines[i].End && cues[i].content == fromLines[i].content);
    }
    (void)SRTUtils::GetTimeSpanFromStringDuration(text);
    return 0;
}
