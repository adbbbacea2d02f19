#pragma once

#include <string>

namespace VMR::Core::Systems::Video {

// One-shot display flags of a surface bound to a video. The reader clears the first three once it has
// acted on them, in the link's own copy, so each acts at most once per link.
struct VideoBindParams {
    bool DisableUntilPrepared = false;
    bool EnableAtStart = false;
    bool DisableAtEnd = false;
    bool ClearTextureAtEnd = false;

    constexpr VideoBindParams() = default;
    constexpr VideoBindParams(bool disableUntilPrepared, bool enableAtStart, bool disableAtEnd,
                              bool clearTextureAtEnd = false)
        : DisableUntilPrepared(disableUntilPrepared),
          EnableAtStart(enableAtStart),
          DisableAtEnd(disableAtEnd),
          ClearTextureAtEnd(clearTextureAtEnd) {}

    constexpr VideoBindParams WithDisableUntilPrepared(bool value) const {
        VideoBindParams copy = *this;
        copy.DisableUntilPrepared = value;
        return copy;
    }
    constexpr VideoBindParams WithEnableAtStart(bool value) const {
        VideoBindParams copy = *this;
        copy.EnableAtStart = value;
        return copy;
    }
    constexpr VideoBindParams WithDisableAtEnd(bool value) const {
        VideoBindParams copy = *this;
        copy.DisableAtEnd = value;
        return copy;
    }

    static constexpr VideoBindParams OnlyDisableUntilPrepared() { return {true, false, false}; }
    static constexpr VideoBindParams OnlyEnableAtStart() { return {false, true, false}; }
    // Only DisableAtEnd, whatever the name suggests.
    static constexpr VideoBindParams OnlyDisableAtStart() { return {false, false, true}; }

    std::string ToString() const {
        const auto word = [](bool value) { return value ? "True" : "False"; };
        return std::string("DisableUntilPrepared:") + word(DisableUntilPrepared) + ", EnableAtStart:" +
               word(EnableAtStart) + ", DisableAtEnd:" + word(DisableAtEnd) +
               ", ClearTextureAtEnd:" + word(ClearTextureAtEnd);
    }

    bool operator==(const VideoBindParams&) const = default;
};

}  // namespace VMR::Core::Systems::Video
