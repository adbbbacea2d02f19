#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/screen/ItemModel.h"
#include "platform/di/Di.h"
#include "platform/math/Vector2.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/Tasks.h"
#include "ui/pointer/ClickEvent.h"
#include "utils/AsyncQueue.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Addressables {
class GlobalCardExtrasService;
struct MaterialsExtrasLibrary;
}  // namespace VMR::Core::Services::Addressables
namespace VMR::Core::Services::Catalogs {
class CatalogsService;
}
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
class BoostersUIController;
class ChestRatePopupUIController;
}  // namespace VMR::Core::Scenes::Main::Inventory::UI

namespace VMR::Core::Scenes::Main::Inventory::Logic {

// The booster panel's carousel: one panel per chest item, selected by swipes or by the chest picked in
// the list, the amount row of the selected chest and its drop-rate popup. Slides run one at a time
// through a queue that a drag clears.
class BoostersManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "BoostersManager";
    static constexpr int REAPPLY_FRAMES = 2;
    static constexpr float FOIL_RATE = 10;
    static constexpr float STANDARD_RATE = 100;
    static constexpr float ALT_RATE = 0;

    using Inject = Platform::Deps<UI::BoostersUIController, UI::ChestRatePopupUIController, Service::InventoryService,
                                  Services::Layout::LayoutService, Services::Localization::LocalizationService,
                                  Services::Catalogs::CatalogsService, Services::Addressables::MaterialsExtrasLibrary,
                                  Services::Addressables::GlobalCardExtrasService>;
    BoostersManager(UI::BoostersUIController& ui, UI::ChestRatePopupUIController& rates, Service::InventoryService& service,
                    Services::Layout::LayoutService& layout, Services::Localization::LocalizationService& localization,
                    Services::Catalogs::CatalogsService& catalogs, Services::Addressables::MaterialsExtrasLibrary& materials,
                    Services::Addressables::GlobalCardExtrasService& extras);
    ~BoostersManager() override;

    void Initialize() override;
    void Dispose() override;

    void OnShowBooster(const std::string& ian);
    void OnQuit();
    void OnShowInventory();
    void OnItemsUpdate();
    void CreateBoosters(const std::vector<ItemModel>& boosters);
    Platform::Task<> DelayedUpdateIndexAsync(int index);
    void OnIndexUpdate(int index);
    void OnSwipe(Platform::Vector2 dir);
    void OnDrag(const Core::UI::DragEvent& drag);
    void OnInfo();
    void OnShop();

    void OnMin();
    void OnLess();
    void OnMore();
    void OnMax();

    int SelectedIndex() const { return _selectedIndexRx.Value(); }
    int Amount() const { return _amountRx.Value(); }

private:
    // The chest item at the selected index, if the list still has one there.
    std::optional<ItemModel> SelectedBooster() const;
    // Most chests of the selected item one opening may take: its count within its bulk limit.
    int MaxAmount() const;
    int Clamp(int index) const;
    void SetIndex(int index);

    UI::BoostersUIController& _ui;
    UI::ChestRatePopupUIController& _rates;
    Service::InventoryService& _service;
    Services::Layout::LayoutService& _layout;
    Services::Localization::LocalizationService& _localization;
    Services::Catalogs::CatalogsService& _catalogs;
    Services::Addressables::MaterialsExtrasLibrary& _materials;
    Services::Addressables::GlobalCardExtrasService& _extras;
    Platform::ReactiveProperty<int> _selectedIndexRx{0};
    Platform::ReactiveProperty<int> _amountRx{1};
    std::unique_ptr<Utils::AsyncQueue<int>> _animQueue;
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    Platform::CompositeDisposable _disposables;
    Platform::CompositeDisposable _footerDisposables;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Main::Inventory::Logic
