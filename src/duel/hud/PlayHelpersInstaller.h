#pragma once

#include "platform/engine/Handle.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers {

namespace SlotSelection {
class PlaySlotSelectionController;
}

// The helpers sub-scene's bindings: its views, then the input services the later duel sub-scenes
// resolve by type through it.
class PlayHelpersInstaller {
public:
    explicit PlayHelpersInstaller(Platform::Handle<SlotSelection::PlaySlotSelectionController> slotSelection)
        : _slotSelection(slotSelection) {}

    void InstallBindings(Platform::DiContainer& container);

private:
    Platform::Handle<SlotSelection::PlaySlotSelectionController> _slotSelection;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers
