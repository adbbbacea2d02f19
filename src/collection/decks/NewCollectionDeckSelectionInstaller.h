/*
 * Declares the installer that carries the view from the scene builder to the container's bindings.
 */
#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection {

class NewCollectionDeckSelectionController;

// The deck list: its view as placed, then its manager.
class NewCollectionDeckSelectionInstaller : public Injection::BaseLocalInstaller {
public:
    explicit NewCollectionDeckSelectionInstaller(Platform::Handle<NewCollectionDeckSelectionController> view) : _view(std::move(view)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    // Dereferenced in InstallLocalBindings, so the view must still exist when the bindings are
    // made.
    Platform::Handle<NewCollectionDeckSelectionController> _view;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection
