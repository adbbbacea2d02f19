#pragma once

#include "utils/json/EnumTable.h"

namespace VMR::Core::Services::Audio {

// How a looping sound wraps: unchanged, or fading out over the last quarter second of each pass.
enum class AudioLoopTransition { Raw = 0, Fade = 1 };

constexpr auto JsonEnumTable(AudioLoopTransition) {
    using enum AudioLoopTransition;
    return Utils::Json::MakeEnumTable<AudioLoopTransition>({{Raw, "Raw"}, {Fade, "Fade"}});
}

}  // namespace VMR::Core::Services::Audio
