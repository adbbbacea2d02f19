/*
 * Computes the preceding design's IAN by text work alone: it checks the length, parses the four
 * digits, lowers them and splices them back.
 */
#include "craft/PreviousDesignIan.h"

#include "utils/logging/Log.h"

namespace VMR::Core::Services::Craft {

std::optional<std::string> PreviousDesignIan(std::string_view ian) {
    constexpr size_t IAN_LENGTH = 13, NUMBER_AT = 6, NUMBER_DIGITS = 4;
    int number = 0;
    bool digits = ian.size() == IAN_LENGTH;
    // The length result guards the loop, so a short IAN is never indexed.
    for (size_t i = NUMBER_AT; digits && i < NUMBER_AT + NUMBER_DIGITS; ++i) {
        const char c = ian[i];
        digits = c >= '0' && c <= '9';
        number = number * 10 + (c - '0');
    }
    if (!digits || number <= 0) {
        Utils::Logging::Log::Error("no previous design for the IAN \"" + std::string(ian) + "\"",
                                   "PreviousDesignIan");
        return std::nullopt;
    }
    std::string lowered = std::to_string(number - 1);
    // 0010 becomes "9" and is padded to "0009", keeping 13 characters. Four digits cap the number
    // at 9999, so the padding count cannot go negative.
    lowered.insert(0, NUMBER_DIGITS - lowered.size(), '0');
    std::string previous(ian);
    previous.replace(NUMBER_AT, NUMBER_DIGITS, lowered);
    return previous;
}

}  // namespace VMR::Core::Services::Craft
