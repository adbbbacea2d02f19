/*
 * Declares the installer that carries the view's handle from the building of the scene to the
 * moment its bindings are installed.
 */
#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardStack {

class NewCollectionCardStackUIController;

// The card stack: its view as placed, then its manager.
class NewCollectionCardStackInstaller : public Injection::BaseLocalInstaller {
public:
    explicit NewCollectionCardStackInstaller(Platform::Handle<NewCollectionCardStackUIController> view) : _view(std::move(view)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    // A handle and not an owner: the component belongs to the canvas object it was added to.
    Platform::Handle<NewCollectionCardStackUIController> _view;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardStack
