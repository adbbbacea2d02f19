/*
 * Declares the installer that carries the placed view and menu from the scene set-up into the
 * container.
 */
#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::NewCollection::UI {
class NewCollectionGeneralRollingMenuUIController;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Sets {

class NewCollectionSetsController;

// The sets screen: its view and pop-out menu as placed, then its manager.
class NewCollectionSetsInstaller : public Injection::BaseLocalInstaller {
public:
    // The handles are only stored here and first resolved in InstallLocalBindings, so the objects
    // have to live until then. They are taken by value and moved into the members.
    NewCollectionSetsInstaller(Platform::Handle<NewCollectionSetsController> view,
                               Platform::Handle<UI::NewCollectionGeneralRollingMenuUIController> rollingMenu)
        : _view(std::move(view)), _rollingMenu(std::move(rollingMenu)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Platform::Handle<NewCollectionSetsController> _view;
    Platform::Handle<UI::NewCollectionGeneralRollingMenuUIController> _rollingMenu;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Sets
