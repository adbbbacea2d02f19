/*
 * Declares the installer that carries handles to the already built view and menu from the scene
 * builder to the moment the local container is filled.
 */
#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::NewCollection::UI {
class NewCollectionGeneralRollingMenuUIController;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Products {

class NewCollectionProductsController;

// The card designs of a set: its view as placed, its manager, then its pop-out menu.
class NewCollectionProductsInstaller : public Injection::BaseLocalInstaller {
public:
    NewCollectionProductsInstaller(Platform::Handle<NewCollectionProductsController> view,
                                   Platform::Handle<UI::NewCollectionGeneralRollingMenuUIController> rollingMenu)
        : _view(std::move(view)), _rollingMenu(std::move(rollingMenu)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    // Both must point at live components by the time InstallLocalBindings runs, because it
    // dereferences them without a check.
    Platform::Handle<NewCollectionProductsController> _view;
    Platform::Handle<UI::NewCollectionGeneralRollingMenuUIController> _rollingMenu;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Products
