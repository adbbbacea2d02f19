#pragma once

#include "duel/hud/PlayHelpersSceneRecord.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers {

namespace SlotSelection {
class PlaySlotSelectionController;
}
namespace CardSelection {
class PlayCardSelectionController;
}

// The helpers sub-scene's bindings: its views, then the input services the later duel sub-scenes
// resolve by type through it.
class PlayHelpersInstaller {
public:
    PlayHelpersInstaller(Platform::Handle<SlotSelection::PlaySlotSelectionController> slotSelection,
                         Platform::Handle<CardSelection::PlayCardSelectionController> cardSelection,
                         PlayHelpersSceneRecord record)
        : _slotSelection(slotSelection), _cardSelection(cardSelection), _record(std::move(record)) {}

    void InstallBindings(Platform::DiContainer& container);

private:
    // The selection icons the record names, from the shipped sprite sheet.
    void ApplyIcons(Platform::DiContainer& container);

    Platform::Handle<SlotSelection::PlaySlotSelectionController> _slotSelection;
    Platform::Handle<CardSelection::PlayCardSelectionController> _cardSelection;
    PlayHelpersSceneRecord _record;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers
