/*
 * Declares the class that drives the item details panel from the inventory service's events. Its
 * subscriptions are split into two sets with different lives: one lasts from Initialize to
 * Dispose, the other as long as one item is on show.
 */
#pragma once

#include <string_view>

#include "inventory/screen/ItemModel.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::Services::Layout {
class LayoutService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Scenes::Main::Inventory::Service {
class InventoryService;
}
namespace VMR::Core::Scenes::Main::Inventory::UI {
class InventoryDetailsUIController;
}

namespace VMR::Core::Scenes::Main::Inventory::Logic {

// The details panel of a free mint, a mint pass or a shard, behind the quit footer.
class InventoryDetailsManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "InventoryDetailsManager";

    using Inject = Platform::Deps<UI::InventoryDetailsUIController, Service::InventoryService, Services::Layout::LayoutService,
                                  Services::Localization::LocalizationService>;
    // The four collaborators are held by reference and not owned, so each must outlive this
    // object.
    InventoryDetailsManager(UI::InventoryDetailsUIController& ui, Service::InventoryService& service, Services::Layout::LayoutService& layout,
                            Services::Localization::LocalizationService& localization)
        : _ui(ui), _service(service), _layout(layout), _localization(localization) {}

    void Initialize() override;
    void Dispose() override;

    // Reads the item during the call and keeps no reference to it.
    void DisplayItem(const ItemModel& item);
    void OnQuit();

private:
    UI::InventoryDetailsUIController& _ui;
    Service::InventoryService& _service;
    Services::Layout::LayoutService& _layout;
    Services::Localization::LocalizationService& _localization;
    Platform::CompositeDisposable _lifeDisposables;
    // Refilled for each item shown and emptied on quit, so it holds at most one quit subscription.
    Platform::CompositeDisposable _footerDisposables;
};

}  // namespace VMR::Core::Scenes::Main::Inventory::Logic
