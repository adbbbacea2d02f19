/*
 * Numbers the lock, chest, card reveal and shop sounds and pairs each number with its text name
 * for JSON. A member's number serves stored values, while its name serves the clip key that
 * AudioService asks for, so neither can be changed freely.
 */
#pragma once

#include "utils/json/EnumTable.h"

namespace VMR::Core::Services::Audio {

// The sounds of locks, chests, card reveals and the shop, by the names of their remote clips: a member's key is its name in lower case with "-" for
// "_". Values are stored, keep them.
enum class AudioMiscSounds {
    // The members stand in alphabetical order with rising values. A new name that sorts into the
    // middle must not shift the numbers after it.
    sfx_card_lock = 0,
    sfx_card_unlock = 1,
    sfx_chest_background_loop_animation = 2,
    sfx_chest_doors_open = 3,
    sfx_chest_doors_particles = 4,
    sfx_chest_start_animation = 5,
    sfx_drop_card_single = 6,
    sfx_important_action_confirmation = 7,
    sfx_opening_card_reveal_common_uncommon = 8,
    sfx_opening_card_reveal_mythic = 9,
    sfx_opening_card_reveal_rare_ultra_rare = 10,
    sfx_pop_up_deck_creation = 11,
    sfx_reset = 12,
    sfx_shop_click_buy = 13,
    sfx_shop_item_purchase = 14,
    // For these three, the value is 14 plus the number in the name: the 2 booster clip is 16.
    sfx_shop_varrow_opening_1_booster = 15,
    sfx_shop_varrow_opening_2_booster = 16,
    sfx_shop_varrow_opening_3_booster = 17,
    // The highest value in use, which leaves 19 as the next free one.
    sfx_unlocking_chest = 18,
};

// Called with a value of the enum merely to select the overload; the table returned is the same
// for every member.
constexpr auto JsonEnumTable(AudioMiscSounds) {
    using enum AudioMiscSounds;
    // Each row repeats the enumerator's spelling exactly, with underscores, unlike the clip key,
    // which has "-" in their place.
    return Utils::Json::MakeEnumTable<AudioMiscSounds>({
        {sfx_card_lock, "sfx_card_lock"},
        {sfx_card_unlock, "sfx_card_unlock"},
        {sfx_chest_background_loop_animation, "sfx_chest_background_loop_animation"},
        {sfx_chest_doors_open, "sfx_chest_doors_open"},
        {sfx_chest_doors_particles, "sfx_chest_doors_particles"},
        {sfx_chest_start_animation, "sfx_chest_start_animation"},
        {sfx_drop_card_single, "sfx_drop_card_single"},
        {sfx_important_action_confirmation, "sfx_important_action_confirmation"},
        {sfx_opening_card_reveal_common_uncommon, "sfx_opening_card_reveal_common_uncommon"},
        {sfx_opening_card_reveal_mythic, "sfx_opening_card_reveal_mythic"},
        {sfx_opening_card_reveal_rare_ultra_rare, "sfx_opening_card_reveal_rare_ultra_rare"},
        {sfx_pop_up_deck_creation, "sfx_pop_up_deck_creation"},
        {sfx_reset, "sfx_reset"},
        {sfx_shop_click_buy, "sfx_shop_click_buy"},
        {sfx_shop_item_purchase, "sfx_shop_item_purchase"},
        {sfx_shop_varrow_opening_1_booster, "sfx_shop_varrow_opening_1_booster"},
        {sfx_shop_varrow_opening_2_booster, "sfx_shop_varrow_opening_2_booster"},
        {sfx_shop_varrow_opening_3_booster, "sfx_shop_varrow_opening_3_booster"},
        {sfx_unlocking_chest, "sfx_unlocking_chest"},
    });
}

}  // namespace VMR::Core::Services::Audio
