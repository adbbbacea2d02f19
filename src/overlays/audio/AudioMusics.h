#pragma once

#include "utils/json/EnumTable.h"

namespace VMR::Core::Services::Audio {

// The musics, by the names of their remote clips: a member's key is its name in lower case with "-" for
// "_". Values are stored, keep them.
enum class AudioMusics {
    bgm_hl_fight = 0,
    bgm_hl_menu = 1,
    bgm_introduction = 2,
};

constexpr auto JsonEnumTable(AudioMusics) {
    using enum AudioMusics;
    return Utils::Json::MakeEnumTable<AudioMusics>({
        {bgm_hl_fight, "bgm_hl_fight"},
        {bgm_hl_menu, "bgm_hl_menu"},
        {bgm_introduction, "bgm_introduction"},
    });
}

}  // namespace VMR::Core::Services::Audio
