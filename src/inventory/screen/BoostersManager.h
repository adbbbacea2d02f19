#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/screen/ChestOpeningLimits.h"
#include "inventory/screen/ItemModel.h"
#include "platform/di/Di.h"
#include "platform/di/DiContainer.h"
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
struct LayoutHeaderModel;
struct LayoutFooterModel;
}  // namespace VMR::Core::Services::Layout
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Scenes::Main::Inventory::Service {
class InventoryService;
class InventoryNetService;
}  // namespace VMR::Core::Scenes::Main::Inventory::Service
namespace VMR::Core::Scenes::Main::Loot::Models {
struct ChestModel;
struct OpeningResultBundle;
}  // namespace VMR::Core::Scenes::Main::Loot::Models
namespace VMR::Core::Scenes::Main::Loot::Service {
class ChestExtrasService;
}
namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Services::Cards {
class NetCardService;
class RewardDisplayService;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Services::Navigation {
class NavigationService;
}
namespace VMR::Core::Scenes::Transition::Loading {
class LoadingService;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}
namespace VMR::Core::Scenes::Transition::BoosterAnimation::Logic {
class BoosterAnimationService;
}
namespace VMR::Core::Scenes::Transition::BoosterAnimation::Asset {
class BoosterAnimationLibrary;
class ChestAnimationLibrary;
}  // namespace VMR::Core::Scenes::Transition::BoosterAnimation::Asset
namespace VMR::Core::Scenes::Main::Inventory::UI {
class BoostersUIController;
class ChestRatePopupUIController;
}  // namespace VMR::Core::Scenes::Main::Inventory::UI

namespace VMR::Core::Scenes::Main::Inventory::Logic {

// The booster panel's carousel: one panel per chest item, selected by swipes or by the chest picked in
// the list, the amount row of the selected chest and its drop-rate popup. Slides run one at a time
// through a queue that a drag clears.
// The Open button opens the chosen amount of the selected chest: confirmation of a minted chest, the
// bulk open, the chest animation, the wait for the content, the openings and the result overlay, after
// which the bars come back and the list reloads. One request runs at a time; every failure once the
// bars are hidden ends with the failure popup, the loading overlay hidden, the bars back and a reload.
class BoostersManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "BoostersManager";
    static constexpr int REAPPLY_FRAMES = 2;
    static constexpr float FOIL_RATE = 10;
    static constexpr float STANDARD_RATE = 100;
    static constexpr float ALT_RATE = 0;
    static constexpr std::string_view NOT_READY_ERROR = "CARD_CHEST_CANNOT_FIND_CHESTS_WITH_INPUT";
    static constexpr std::string_view LEGACY_TYPE = "PRESALE_S1_LEGACY";
    static constexpr std::string_view RESULT_SCENE = "OpeningResultScene";
    static constexpr std::string_view DASHBOARD_SCENE = "DashboardV2Scene";
    static constexpr int MAP_BATCH = 10;
    // The name of a chest the catalogue lacks.
    static constexpr std::string_view UNKNOWN_CHEST_NAME = "loot/chest/unknown";
    static constexpr int MINTED_CANCEL = 1;
    static constexpr int MINTED_OPEN = 2;

    using Inject = Platform::Deps<UI::BoostersUIController, UI::ChestRatePopupUIController, Service::InventoryService,
                                  Services::Layout::LayoutService, Services::Localization::LocalizationService,
                                  Services::Catalogs::CatalogsService, Services::Addressables::MaterialsExtrasLibrary,
                                  Services::Addressables::GlobalCardExtrasService, Platform::DiContainer>;
    // The opening's collaborators are reached when a chest is opened: the panel works without them.
    BoostersManager(UI::BoostersUIController& ui, UI::ChestRatePopupUIController& rates, Service::InventoryService& service,
                    Services::Layout::LayoutService& layout, Services::Localization::LocalizationService& localization,
                    Services::Catalogs::CatalogsService& catalogs, Services::Addressables::MaterialsExtrasLibrary& materials,
                    Services::Addressables::GlobalCardExtrasService& extras, Platform::DiContainer& container);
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

    void OnMintedItemOpen();
    void OnMintedItemCancel();
    // One open request, from the confirmation to the end of the flow; ignored while another runs.
    Platform::Task<> OnOpenAsync(Platform::CancellationToken token);
    Platform::Task<> Open(std::optional<ItemModel> model, int quantity, Platform::CancellationToken token);

    bool IsOpening() const { return _isOpening; }
    // Read at initialisation; tests shorten the waits.
    ChestOpeningLimits& Limits() { return _limits; }

    int SelectedIndex() const { return _selectedIndexRx.Value(); }
    int Amount() const { return _amountRx.Value(); }

private:
    // The chest item at the selected index, if the list still has one there.
    std::optional<ItemModel> SelectedBooster() const;
    // Most chests of the selected item one opening may take: its count within its bulk limit.
    int MaxAmount() const;
    int Clamp(int index) const;
    void SetIndex(int index);
    // The rest of a flow once the bars are hidden; false when it failed after them and must end soundly.
    Platform::Task<bool> RunOpenedAsync(std::shared_ptr<Main::Loot::Models::ChestModel> chest, std::string uuid, int quantity,
                                        Platform::CancellationToken token);
    // The legacy chest: the user refreshed until its tier comes, then the dashboard; false past the bound.
    Platform::Task<bool> LegacyAsync(Platform::CancellationToken token);
    // The failure popup of a rejected request: the first error's code, else the unknown error.
    void ShowFailure(const std::vector<std::string>& errors);
    void RestoreBars();

    UI::BoostersUIController& _ui;
    UI::ChestRatePopupUIController& _rates;
    Service::InventoryService& _service;
    Services::Layout::LayoutService& _layout;
    Services::Localization::LocalizationService& _localization;
    Services::Catalogs::CatalogsService& _catalogs;
    Services::Addressables::MaterialsExtrasLibrary& _materials;
    Services::Addressables::GlobalCardExtrasService& _extras;
    Platform::ReactiveProperty<int> _selectedIndexRx{0};
    Platform::DiContainer& _container;
    Platform::Lazy<Services::User::UserService> _user;
    Platform::Lazy<Main::Loot::Service::ChestExtrasService> _chests;
    Platform::Lazy<Service::InventoryNetService> _net;
    Platform::Lazy<Transition::Loading::LoadingService> _loading;
    Platform::Lazy<Context::Popup::PopupService> _popup;
    Platform::Lazy<Services::Navigation::NavigationService> _navigation;
    Platform::Lazy<Transition::BoosterAnimation::Logic::BoosterAnimationService> _boosterAnimation;
    Platform::Lazy<Transition::BoosterAnimation::Asset::BoosterAnimationLibrary> _boosterLibrary;
    Platform::Lazy<Transition::BoosterAnimation::Asset::ChestAnimationLibrary> _chestLibrary;
    Platform::Lazy<Services::Cards::RewardDisplayService> _rewards;
    Platform::Lazy<Services::Cards::NetCardService> _cards;
    Platform::ReactiveProperty<int> _amountRx{1};
    int _mintedPopupChoice = -1;
    // The errors of a content answer that ended the flow, for its popup.
    std::vector<std::string> _failureErrors;
    bool _isOpening = false;
    ChestOpeningLimits _limits;
    std::shared_ptr<const Services::Layout::LayoutHeaderModel> _layoutHeader;
    std::shared_ptr<const Services::Layout::LayoutFooterModel> _layoutFooter;
    std::unique_ptr<Platform::CancellationTokenSource> _openingToken;
    std::unique_ptr<Utils::AsyncQueue<int>> _animQueue;
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    Platform::CompositeDisposable _disposables;
    Platform::CompositeDisposable _footerDisposables;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Main::Inventory::Logic
