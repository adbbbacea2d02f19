/*
 * Declares the page's manager, which sits between the view, the services and the craft view. The
 * container builds it from the Inject list, Initialize starts it and Dispose ends it, and the
 * handlers in between act on whatever card the details service holds at that moment. No copy of
 * the card is kept here: the manager's own state is the visible view, the click action, the
 * headers and the progress of one lock request.
 */
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "collection/pages/item/ItemDetailsView.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}
namespace VMR::DTO::TcgCommon {
// The fixed underlying type makes this enum complete without its own header, enough for it to be
// the key of _headers. The definition must use int32_t as well, or the two declarations conflict.
enum class BlockchainState : int32_t;
}
namespace VMR::Core::Services::Cards {
class CardModel;
class DisplayCardsService;
class LockCardService;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Services::Blockchain {
class MintCardService;
struct MintInfoModel;
}  // namespace VMR::Core::Services::Blockchain
namespace VMR::Core::Services::Craft {
class CraftService;
}
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Layout {
class LayoutService;
struct LayoutHeaderModel;
}  // namespace VMR::Core::Services::Layout
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::WebView {
class WebViewService;
}
namespace VMR::Core::Services::Addressables {
class GlobalCardExtrasService;
class IconLibrary;
class SeasonExtrasService;
}  // namespace VMR::Core::Services::Addressables
namespace VMR::Core::Services::SystemInfo {
class SystemInfoService;
}
namespace VMR::Core::Scenes::Main::Craft::Scene {
class CraftController;
}
namespace VMR::Core::Scenes::Main::NewCollection {
class ItemDetailsService;
class NewCollectionNavigationService;
class NewCollectionProductsService;
}  // namespace VMR::Core::Scenes::Main::NewCollection
namespace VMR::Core::Scenes::Main::NewCollection::Filters {
class NewCollectionFiltersService;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails {

class ConvertItemManager;
class ItemDetailsUIController;

// The logic of an owned copy's page: its display, its lock, its market page, its shred and the switch
// to the craft view.
class ItemDetailsManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    // The tag given to the log when a lock or unlock is reverted.
    static constexpr std::string_view LOG = "ItemDetailsManager";
    // Looked up once in Initialize; both headers carry the resulting title.
    static constexpr std::string_view TITLE_KEY = "collection/card-details/title/card-details";
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;

    using Inject = Platform::Deps<ItemDetailsUIController, ConvertItemManager, Craft::Scene::CraftController, ItemDetailsService,
                                  NewCollectionNavigationService, NewCollectionProductsService, Filters::NewCollectionFiltersService,
                                  Services::Layout::LayoutService, Services::Localization::LocalizationService, Services::Audio::AudioService,
                                  Services::Cards::LockCardService, Services::Blockchain::MintCardService, Services::Craft::CraftService,
                                  Services::WebView::WebViewService, Services::Cards::DisplayCardsService,
                                  Services::Addressables::GlobalCardExtrasService, Services::SystemInfo::SystemInfoService, Platform::DiContainer>;
    // The parameters follow the Inject list type for type, in the same order; a new dependency
    // belongs in both.
    ItemDetailsManager(ItemDetailsUIController& view, ConvertItemManager& convert, Craft::Scene::CraftController& craftView, ItemDetailsService& details,
                       NewCollectionNavigationService& navigation, NewCollectionProductsService& products, Filters::NewCollectionFiltersService& filters,
                       Services::Layout::LayoutService& layout, Services::Localization::LocalizationService& localization,
                       Services::Audio::AudioService& audio, Services::Cards::LockCardService& lock, Services::Blockchain::MintCardService& mint,
                       Services::Craft::CraftService& craft, Services::WebView::WebViewService& webView,
                       Services::Cards::DisplayCardsService& display, Services::Addressables::GlobalCardExtrasService& extras,
                       Services::SystemInfo::SystemInfoService& systemInfo, Platform::DiContainer& container);
    ~ItemDetailsManager() override;

    // Must run before a lock can be toggled, since it creates _lifeToken.
    void Initialize() override;
    void Dispose() override;

    // Switches views and replaces the layout's click action with the one that fits the new view.
    // Opening the craft view may also raise the pending mint popup.
    void NavToView(ItemDetailsView view);
    // Takes the lock state apart from the card, so a caller can ask about a state it is about to
    // show.
    static bool CardIsCraftable(const Services::Cards::CardModel& card, bool isLocked);

    ItemDetailsView CurrentView() const { return _currentView; }
    // The running lock or unlock, for tests.
    bool IsLockRunning() const { return _lockRunning; }

private:
    // Null when no item is selected, so each handler tests it. It is read anew on each call and
    // may give another card after a co_await.
    CardPtr Current() const;
    void DisplayCard(const CardPtr& card);
    void DisplayBlockchainState(const Services::Cards::CardModel& card);
    void DisplayRuneTooltip(const Services::Cards::CardModel& card);
    void OnToggleLock();
    // The card and the token are taken by value: a coroutine copies its parameters into its frame,
    // where they survive suspension, while references could outlive what they point to.
    Platform::Task<> ToggleLockAsync(CardPtr card, bool locked, Platform::CancellationToken token);
    void OnLockEvent(const std::string& uuid, bool locked);
    void OnMint(const Services::Blockchain::MintInfoModel& mint);
    void OnMarket();
    void OnShred();
    void ShowQuitFooter();
    // Replaces the previous action; the two never run for the same click.
    void SetNavAction(std::function<void()> action);

    ItemDetailsUIController& _view;
    ConvertItemManager& _convert;
    Craft::Scene::CraftController& _craftView;
    ItemDetailsService& _details;
    NewCollectionNavigationService& _navigation;
    NewCollectionProductsService& _products;
    Filters::NewCollectionFiltersService& _filters;
    Services::Layout::LayoutService& _layout;
    Services::Localization::LocalizationService& _localization;
    Services::Audio::AudioService& _audio;
    Services::Cards::LockCardService& _lock;
    Services::Blockchain::MintCardService& _mint;
    Services::Craft::CraftService& _craft;
    Services::WebView::WebViewService& _webView;
    Services::Cards::DisplayCardsService& _display;
    Services::Addressables::GlobalCardExtrasService& _extras;
    Services::SystemInfo::SystemInfoService& _systemInfo;
    // Art libraries a bare shell may lack: the page then shows no set or state icon.
    Services::Addressables::IconLibrary* _icons = nullptr;
    // Handed to the badge code as a pointer, so null is passed along as it is.
    Services::Addressables::SeasonExtrasService* _seasons = nullptr;

    // Filled in Initialize with one entry for each of six states, which share two models between
    // them.
    std::map<DTO::TcgCommon::BlockchainState, std::shared_ptr<const Services::Layout::LayoutHeaderModel>> _headers;
    // Not null exactly between Initialize and Dispose; cancelling it ends the running lock request
    // and card drawing.
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    Platform::CompositeDisposable _subscriptions;
    // Kept out of _subscriptions because it is replaced at each change of view, while the others
    // last until Dispose.
    Platform::Disposable _navSubscription;
    ItemDetailsView _currentView = ItemDetailsView::CardDetails;
    // True from the start of a lock request until it ends or is cancelled; a further toggle is
    // dropped meanwhile.
    bool _lockRunning = false;
    // Whether the server confirmed the running lock or unlock.
    bool _lockConfirmed = false;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails
