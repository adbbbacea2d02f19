/*
 * Declares the installer that carries an already placed items view into the bindings of its
 * branch.
 */
#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Items {

class NewCollectionItemsController;

// The items branch: its view as placed, then its manager.
class NewCollectionItemsInstaller : public Injection::BaseLocalInstaller {
public:
    explicit NewCollectionItemsInstaller(Platform::Handle<NewCollectionItemsController> view) : _view(std::move(view)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    // Dereferenced when the bindings are installed, so it has to refer to a live view by then.
    Platform::Handle<NewCollectionItemsController> _view;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Items
