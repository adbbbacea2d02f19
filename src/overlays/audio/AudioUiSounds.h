#pragma once

namespace VMR::Core::Services::Audio {

// The interface sounds, by the names the remote audio clips are keyed with; values are stored, keep them.
enum class AudioUiSounds {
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
    sfx_ui_footer = 32,
};

}  // namespace VMR::Core::Services::Audio
