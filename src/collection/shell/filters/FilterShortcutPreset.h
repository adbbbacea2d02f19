#pragma once

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// The quick-filter bar that a screen asks for.
enum class FilterShortcutPreset {
    NONE = 0,
    DECK_EDITION = 1,
    CARD_STACK_STANDARD = 2,
    CARD_STACK_ALT_COMBO = 3,
    MANUAL_SHRED = 4,
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
