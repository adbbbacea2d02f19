#pragma once

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"

namespace VMR::Core::Scenes::Transition::DeckSelection {

class DeckSelectionController;

// The picker overlay: its view as placed, then its manager by its roles.
class DeckSelectionInstaller {
public:
    explicit DeckSelectionInstaller(DeckSelectionController& view) : _view(&view) {}
    void InstallBindings(Platform::DiContainer& container);

private:
    Platform::Handle<DeckSelectionController> _view;
};

}  // namespace VMR::Core::Scenes::Transition::DeckSelection
