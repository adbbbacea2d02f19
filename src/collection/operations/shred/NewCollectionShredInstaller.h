#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred::View {
class NewCollectionShredUIController;
class NewCollectionUnitShredPopupUIController;
}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred::View

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred {

// The shred scene: its two views as placed, then its manager.
class NewCollectionShredInstaller : public Injection::BaseLocalInstaller {
public:
    NewCollectionShredInstaller(Platform::Handle<View::NewCollectionShredUIController> view,
                                Platform::Handle<View::NewCollectionUnitShredPopupUIController> popup)
        : _view(std::move(view)), _popup(std::move(popup)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Platform::Handle<View::NewCollectionShredUIController> _view;
    Platform::Handle<View::NewCollectionUnitShredPopupUIController> _popup;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred
