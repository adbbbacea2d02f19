#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "contracts/api/records/FLootItem.h"
#include "contracts/common/CommonEnums.h"
#include "inventory/screen/ItemModel.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class Sprite;
}
namespace VMR::Core::Services::Addressables {
class AddressablesService;
class IconLibrary;
struct MaterialsExtrasLibrary;
}  // namespace VMR::Core::Services::Addressables
namespace VMR::Core::Services::Catalogs {
class CatalogsService;
}
namespace VMR::Core::Services::Layout {
class LayoutService;
}
namespace VMR::Core::Scenes::Main::Inventory::Service {
class InventoryNetService;
class InventoryService;
}  // namespace VMR::Core::Scenes::Main::Inventory::Service
namespace VMR::Core::Scenes::Main::Inventory::UI {
class InventoryUIController;
}

namespace VMR::Core::Scenes::Main::Inventory::Logic {

// The inventory list: fetches the loot by the type filter and the state wheel, loads the icons and lays
// the items out by blockchain group. Each fetch renews one cancellation source, so a newer filter or
// refresh cancels the fetch still running and a cancelled or failed fetch never touches the list.
class InventoryManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "InventoryManager";

    using Inject = Platform::Deps<UI::InventoryUIController, Service::InventoryService, Service::InventoryNetService,
                                  Services::Layout::LayoutService, Services::Addressables::AddressablesService,
                                  Services::Catalogs::CatalogsService, Services::Addressables::IconLibrary,
                                  Services::Addressables::MaterialsExtrasLibrary>;
    InventoryManager(UI::InventoryUIController& ui, Service::InventoryService& service, Service::InventoryNetService& net,
                     Services::Layout::LayoutService& layout, Services::Addressables::AddressablesService& assets,
                     Services::Catalogs::CatalogsService& catalogs, Services::Addressables::IconLibrary& icons,
                     Services::Addressables::MaterialsExtrasLibrary& materials);
    ~InventoryManager() override;

    void Initialize() override;
    void Dispose() override;

    void ShowInventory();
    void Refresh();
    Platform::Task<> RefreshAsync(Platform::CancellationToken token);
    Platform::Task<> FetchItemsAsync(std::optional<DTO::TcgCommon::LootType> type, std::optional<DTO::TcgCommon::BlockchainState> state,
                                     Platform::CancellationToken token);
    void OnItemFilterUpdate(std::optional<DTO::TcgCommon::LootType> type);
    void OnStateFilterUpdate(int option);
    void OnItemsUpdate(const std::vector<ItemModel>* items);
    static std::optional<DTO::TcgCommon::BlockchainState> GetStateFromIndex(int index);
    void OnShop();

    // The icon key of a loot entry, sanitised; empty for none (a shard, or a chest the catalogue lacks).
    std::string IconKeyOf(const DTO::TcgApi::FLootItem& item) const;

private:
    Platform::CancellationToken RenewFetchToken();

    UI::InventoryUIController& _ui;
    Service::InventoryService& _service;
    Service::InventoryNetService& _net;
    Services::Layout::LayoutService& _layout;
    Services::Addressables::AddressablesService& _assets;
    Services::Catalogs::CatalogsService& _catalogs;
    Services::Addressables::IconLibrary& _icons;
    Services::Addressables::MaterialsExtrasLibrary& _materials;
    Platform::ReactiveProperty<std::optional<DTO::TcgCommon::LootType>> _itemFilterRx;
    std::unique_ptr<Platform::CancellationTokenSource> _fetchToken;
    Platform::CompositeDisposable _lifeDisposables;
    // The clicks of the widgets of the current list, replaced with it.
    Platform::CompositeDisposable _itemDisposables;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Main::Inventory::Logic
