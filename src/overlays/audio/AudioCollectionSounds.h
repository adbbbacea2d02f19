#pragma once

#include "utils/json/EnumTable.h"

namespace VMR::Core::Services::Audio {

// The sounds of the collection screens, by the names of their remote clips: a member's key is its name in lower case with "-" for
// "_". Values are stored, keep them.
enum class AudioCollectionSounds {
    sfx_collection_click_close_deck = 0,
    sfx_collection_click_open_deck = 1,
    sfx_collection_deselect_card = 2,
    sfx_collection_open_lore = 3,
    sfx_collection_select_card = 4,
};

constexpr auto JsonEnumTable(AudioCollectionSounds) {
    using enum AudioCollectionSounds;
    return Utils::Json::MakeEnumTable<AudioCollectionSounds>({
        {sfx_collection_click_close_deck, "sfx_collection_click_close_deck"},
        {sfx_collection_click_open_deck, "sfx_collection_click_open_deck"},
        {sfx_collection_deselect_card, "sfx_collection_deselect_card"},
        {sfx_collection_open_lore, "sfx_collection_open_lore"},
        {sfx_collection_select_card, "sfx_collection_select_card"},
    });
}

}  // namespace VMR::Core::Services::Audio
