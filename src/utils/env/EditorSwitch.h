#pragma once

#include <string_view>

namespace VMR::Core::Utils::Env {

// The developer switch that opens every gate of an editor run of a non-live build (mock duels, the
// audio debugger and the like). Nothing passes it by default.
class EditorSwitch {
public:
    static constexpr std::string_view SWITCH = "--editor";
    static constexpr std::string_view LOG = "EditorSwitch";

    // Marks the run as an editor run, before anything reads the mark. A live build refuses: false, with
    // an error line, and the run stays a player's.
    static bool Apply(bool isLive);
};

}  // namespace VMR::Core::Utils::Env
