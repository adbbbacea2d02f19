/*
 * Numbers the forge and crafting sounds and pairs each number with a text name for JSON. The enum
 * and the table are written out separately, so a change to one has to be repeated in the other by
 * hand. AudioService turns a member into a clip key when it is played, so the spelling of a member
 * matters as well as its number.
 */
#pragma once

#include "utils/json/EnumTable.h"

namespace VMR::Core::Services::Audio {

// The sounds of the forge and of card crafting, by the names of their remote clips: a member's key is its name in lower case with "-" for
// "_". Values are stored, keep them.
enum class AudioCraftSounds {
    // By the key rule above, sfx_forge_pop_up becomes "sfx-forge-pop-up". Renaming a member
    // therefore asks for a different clip, even if its number stays the same.
    sfx_forge_ambient = 0,
    sfx_forge_choose_left = 1,
    sfx_forge_choose_right = 2,
    sfx_forge_click_recipe = 3,
    sfx_forge_hand_back = 4,
    sfx_forge_pop_up = 5,
    sfx_craft_ambient_loop = 6,
    sfx_craft_awake_animation = 7,
    sfx_craft_click_awake = 8,
    sfx_craft_merge_ambient_loop = 9,
    sfx_craft_merge_animation = 10,
    // The five numbered members run without a gap, so clip n has the value 10 + n: the third is
    // 13. The spelling "cristal" is part of the key and has to match the remote clip.
    sfx_craft_merge_cristal_1 = 11,
    sfx_craft_merge_cristal_2 = 12,
    sfx_craft_merge_cristal_3 = 13,
    sfx_craft_merge_cristal_4 = 14,
    sfx_craft_merge_cristal_5 = 15,
    sfx_craft_merge_glow_loop = 16,
    sfx_craft_merge_rarity_disappear_1 = 17,
    sfx_craft_merge_rarity_disappear_2 = 18,
    // Here step n has the value 18 + n, so step 5 is 23.
    sfx_craft_power_up_1 = 19,
    sfx_craft_power_up_2 = 20,
    sfx_craft_power_up_3 = 21,
    sfx_craft_power_up_4 = 22,
    sfx_craft_power_up_5 = 23,
    sfx_craft_power_up_alt = 24,
    sfx_craft_power_up_animation = 25,
    // Click n has the value 25 + n, seven above the power-up step of the same number: click 2 is
    // 27, step 2 is 20.
    sfx_craft_power_up_click_1 = 26,
    sfx_craft_power_up_click_2 = 27,
    sfx_craft_power_up_click_3 = 28,
    sfx_craft_power_up_click_4 = 29,
    // The highest value in use; a new member takes 31 at the end, whatever its name, so that
    // stored numbers keep their meaning.
    sfx_craft_power_up_click_5 = 30,
};

constexpr auto JsonEnumTable(AudioCraftSounds) {
    using enum AudioCraftSounds;
    // The texts are literals, not derived from the enumerators, so renaming a member leaves its
    // old text in place until its row is edited too.
    return Utils::Json::MakeEnumTable<AudioCraftSounds>({
        {sfx_forge_ambient, "sfx_forge_ambient"},
        {sfx_forge_choose_left, "sfx_forge_choose_left"},
        {sfx_forge_choose_right, "sfx_forge_choose_right"},
        {sfx_forge_click_recipe, "sfx_forge_click_recipe"},
        {sfx_forge_hand_back, "sfx_forge_hand_back"},
        {sfx_forge_pop_up, "sfx_forge_pop_up"},
        {sfx_craft_ambient_loop, "sfx_craft_ambient_loop"},
        {sfx_craft_awake_animation, "sfx_craft_awake_animation"},
        {sfx_craft_click_awake, "sfx_craft_click_awake"},
        {sfx_craft_merge_ambient_loop, "sfx_craft_merge_ambient_loop"},
        {sfx_craft_merge_animation, "sfx_craft_merge_animation"},
        {sfx_craft_merge_cristal_1, "sfx_craft_merge_cristal_1"},
        {sfx_craft_merge_cristal_2, "sfx_craft_merge_cristal_2"},
        {sfx_craft_merge_cristal_3, "sfx_craft_merge_cristal_3"},
        {sfx_craft_merge_cristal_4, "sfx_craft_merge_cristal_4"},
        {sfx_craft_merge_cristal_5, "sfx_craft_merge_cristal_5"},
        {sfx_craft_merge_glow_loop, "sfx_craft_merge_glow_loop"},
        {sfx_craft_merge_rarity_disappear_1, "sfx_craft_merge_rarity_disappear_1"},
        {sfx_craft_merge_rarity_disappear_2, "sfx_craft_merge_rarity_disappear_2"},
        {sfx_craft_power_up_1, "sfx_craft_power_up_1"},
        {sfx_craft_power_up_2, "sfx_craft_power_up_2"},
        {sfx_craft_power_up_3, "sfx_craft_power_up_3"},
        {sfx_craft_power_up_4, "sfx_craft_power_up_4"},
        {sfx_craft_power_up_5, "sfx_craft_power_up_5"},
        {sfx_craft_power_up_alt, "sfx_craft_power_up_alt"},
        {sfx_craft_power_up_animation, "sfx_craft_power_up_animation"},
        {sfx_craft_power_up_click_1, "sfx_craft_power_up_click_1"},
        {sfx_craft_power_up_click_2, "sfx_craft_power_up_click_2"},
        {sfx_craft_power_up_click_3, "sfx_craft_power_up_click_3"},
        {sfx_craft_power_up_click_4, "sfx_craft_power_up_click_4"},
        {sfx_craft_power_up_click_5, "sfx_craft_power_up_click_5"},
    });
}

}  // namespace VMR::Core::Services::Audio
