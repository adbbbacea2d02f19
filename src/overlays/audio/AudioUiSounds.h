/*
 * Names the interface sounds as fixed numbers and pairs each number with its text for JSON. A
 * control's component holds members of the enum, as AudioClickComponent does for its click, on and
 * off sounds, and AudioService takes them through a PlaySound overload of their own. The enum and
 * the table repeat the same 33 names, so adding, renaming or removing a member means changing
 * both.
 */
#pragma once

#include "utils/json/EnumTable.h"

namespace VMR::Core::Services::Audio {

// The interface sounds, by the names of their remote clips: a member's key is its name in lower case with "-" for
// "_". Values are stored, keep them.
enum class AudioUiSounds {
    // Zero, so a value-initialized AudioUiSounds is the plain click, which is also the default of
    // AudioClickComponent::Sound.
    sfx_ui_click = 0,
    sfx_ui_buy_animation = 1,
    sfx_ui_card_duplicate = 2,
    sfx_ui_click_animation = 3,
    sfx_ui_click_bottom_bar = 4,
    sfx_ui_click_cancel = 5,
    sfx_ui_click_claim_ark = 6,
    sfx_ui_click_claim_eternal_shard = 7,
    sfx_ui_click_claim_static_shard = 8,
    sfx_ui_click_claim_vudoru = 9,
    sfx_ui_click_close_global = 10,
    sfx_ui_click_close_list = 11,
    sfx_ui_click_filters = 12,
    sfx_ui_click_forge = 13,
    sfx_ui_click_global = 14,
    sfx_ui_click_merge = 15,
    sfx_ui_click_next_card = 16,
    sfx_ui_click_observe_card = 17,
    sfx_ui_click_open_card = 18,
    sfx_ui_click_open_list = 19,
    sfx_ui_click_replace_card = 20,
    sfx_ui_click_return = 21,
    sfx_ui_click_select_option = 22,
    sfx_ui_click_shop = 23,
    sfx_ui_informations = 24,
    sfx_ui_save_deck = 25,
    sfx_ui_toggle = 26,
    sfx_ui_toggle_card = 27,
    sfx_ui_toggle_collection = 28,
    sfx_ui_untoggle = 29,
    sfx_ui_untoggle_card = 30,
    sfx_ui_untoggle_collection = 31,
    // Holds 32 although its name would sort before sfx_ui_informations. Placing it there and
    // renumbering would shift the values behind it: a stored 26, now sfx_ui_toggle, would read as
    // sfx_ui_save_deck.
    sfx_ui_footer = 32,
};

// The parameter has no name because only its type matters: it selects this overload, which
// argument-dependent lookup finds in the namespace of the enum.
constexpr auto JsonEnumTable(AudioUiSounds) {
    using enum AudioUiSounds;
    // The text is the enumerator's own spelling with underscores, not the clip key with dashes:
    // sfx_ui_toggle is written as sfx_ui_toggle here.
    return Utils::Json::MakeEnumTable<AudioUiSounds>({
        {sfx_ui_click, "sfx_ui_click"},
        {sfx_ui_buy_animation, "sfx_ui_buy_animation"},
        {sfx_ui_card_duplicate, "sfx_ui_card_duplicate"},
        {sfx_ui_click_animation, "sfx_ui_click_animation"},
        {sfx_ui_click_bottom_bar, "sfx_ui_click_bottom_bar"},
        {sfx_ui_click_cancel, "sfx_ui_click_cancel"},
        {sfx_ui_click_claim_ark, "sfx_ui_click_claim_ark"},
        {sfx_ui_click_claim_eternal_shard, "sfx_ui_click_claim_eternal_shard"},
        {sfx_ui_click_claim_static_shard, "sfx_ui_click_claim_static_shard"},
        {sfx_ui_click_claim_vudoru, "sfx_ui_click_claim_vudoru"},
        {sfx_ui_click_close_global, "sfx_ui_click_close_global"},
        {sfx_ui_click_close_list, "sfx_ui_click_close_list"},
        {sfx_ui_click_filters, "sfx_ui_click_filters"},
        {sfx_ui_click_forge, "sfx_ui_click_forge"},
        {sfx_ui_click_global, "sfx_ui_click_global"},
        {sfx_ui_click_merge, "sfx_ui_click_merge"},
        {sfx_ui_click_next_card, "sfx_ui_click_next_card"},
        {sfx_ui_click_observe_card, "sfx_ui_click_observe_card"},
        {sfx_ui_click_open_card, "sfx_ui_click_open_card"},
        {sfx_ui_click_open_list, "sfx_ui_click_open_list"},
        {sfx_ui_click_replace_card, "sfx_ui_click_replace_card"},
        {sfx_ui_click_return, "sfx_ui_click_return"},
        {sfx_ui_click_select_option, "sfx_ui_click_select_option"},
        {sfx_ui_click_shop, "sfx_ui_click_shop"},
        {sfx_ui_informations, "sfx_ui_informations"},
        {sfx_ui_save_deck, "sfx_ui_save_deck"},
        {sfx_ui_toggle, "sfx_ui_toggle"},
        {sfx_ui_toggle_card, "sfx_ui_toggle_card"},
        {sfx_ui_toggle_collection, "sfx_ui_toggle_collection"},
        {sfx_ui_untoggle, "sfx_ui_untoggle"},
        {sfx_ui_untoggle_card, "sfx_ui_untoggle_card"},
        {sfx_ui_untoggle_collection, "sfx_ui_untoggle_collection"},
        {sfx_ui_footer, "sfx_ui_footer"},
    });
}

}  // namespace VMR::Core::Services::Audio
