/*
 * Turns SRT subtitle text into a list of cues. The text form strips the byte order mark and
 * carriage returns and then hands its lines to the line form, which reads number, timing and text
 * up to a blank line. Unreadable numbers become 0 instead of stopping the parse.
 */
#include "systems/video/subtitles/SRTUtils.h"

#include <charconv>
#include <cstdint>

#include "contracts/helpers/StringUtils.h"

namespace VMR::Core::Services::SRT {

namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

// A decimal integer with white space around it and a leading sign; 0 when it is not one or overflows.
int ParseInt(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so the plus is removed by hand; the check below
    // keeps "+-5" from being read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return 0;
    }
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12a" stops at the letter and yields 0.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return 0;
    return value;
}

}  // namespace

std::chrono::milliseconds SRTUtils::GetTimeSpanFromStringDuration(std::string_view duration) {
    const auto pieces = Utils::StringUtils::SplitViews(duration, ":");
    if (pieces.size() < 3) return std::chrono::milliseconds(0);
    const int64_t hours = ParseInt(pieces[0]);
    const int64_t minutes = ParseInt(pieces[1]);
    int64_t seconds = 0;
    int64_t milliseconds = 0;
    const auto fraction = Utils::StringUtils::SplitViews(pieces[2], ",");
    if (fraction.size() >= 2) {
        seconds = ParseInt(fraction[0]);
        milliseconds = ParseInt(fraction[1]);
    }
    // "00:01:02,500" gives (0 * 60 + 1) * 60 + 2 = 62 seconds, times 1000 plus 500 = 62500 ms. The
    // 64-bit operands keep large hour values from overflowing.
    return std::chrono::milliseconds(((hours * 60 + minutes) * 60 + seconds) * 1000 + milliseconds);
}

std::vector<SRTEntry> SRTUtils::Parse(const std::vector<std::string>& lines) {
    std::vector<SRTEntry> entries;
    size_t line = 0;
    // The size test comes first because the unsigned subtraction would wrap round for fewer than
    // three lines.
    while (lines.size() >= 3 && line <= lines.size() - 3) {
        SRTEntry entry;
        entry.Index = ParseInt(lines[line]);
        const auto timing = Utils::StringUtils::SplitViews(lines[line + 1], TIMING_SEPARATOR);
        if (timing.size() >= 2) {
            entry.Begin = GetTimeSpanFromStringDuration(timing[0]);
            entry.End = GetTimeSpanFromStringDuration(timing[1]);
        }
        line += 2;
        for (; line < lines.size() && !IsBlank(lines[line]); ++line) {
            entry.content += lines[line];
            entry.content += '\n';
        }
        entries.push_back(std::move(entry));
        ++line;
    }
    return entries;
}

std::vector<SRTEntry> SRTUtils::Parse(std::string_view text) {
    constexpr std::string_view BOM = "\xEF\xBB\xBF";
    // Left in place, the mark would stick to the first cue number and turn it into 0.
    if (text.substr(0, BOM.size()) == BOM) text.remove_prefix(BOM.size());
    std::vector<std::string> lines;
    for (std::string_view piece : Utils::StringUtils::SplitViews(text, "\n")) {
        if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
        lines.emplace_back(piece);
    }
    return Parse(lines);
}

}  // namespace VMR::Core::Services::SRT
