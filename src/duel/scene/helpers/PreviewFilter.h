#pragma once

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

// Which hovered slot counts as the place to show a dragged card or a blast preview.
enum class PreviewFilter {
    // Neither a card nor a totem on the cell.
    FreeSlot = 0,
    // A card on the cell.
    Card = 1,
    // Any slot.
    All = 2,
    // The slot is not looked at: the point under the pointer, reported as conforming.
    None = 3,
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers
