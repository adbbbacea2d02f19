#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::Inventory {

namespace UI {
class BoostersUIController;
class ChestRatePopupUIController;
class InventoryDetailsUIController;
class InventoryUIController;
}  // namespace UI

// The inventory scene: its four views as placed, then its managers, its network service and its shared
// state, each single for the scene's life.
class InventoryInstaller : public Injection::BaseLocalInstaller {
public:
    struct Views {
        Platform::Handle<UI::InventoryUIController> List;
        Platform::Handle<UI::InventoryDetailsUIController> Details;
        Platform::Handle<UI::BoostersUIController> Boosters;
        Platform::Handle<UI::ChestRatePopupUIController> Rates;
    };
    explicit InventoryInstaller(Views views) : _views(std::move(views)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Views _views;
};

}  // namespace VMR::Core::Scenes::Main::Inventory
