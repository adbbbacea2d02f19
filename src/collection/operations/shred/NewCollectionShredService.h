/*
 * Stands between the shred screens and the collection's network, navigation and selection
 * services. Filter changes come in through small setters, and the current filter goes out as a
 * shared model in one reactive property. Popup requests and the success signal go out as separate
 * event streams. The preview and shred calls take their uuids or model from the caller and answer
 * through a task: previews with a response object, shreds with an optional result. The calls that
 * open something return nothing to await.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collection/operations/shred/NewCollectionShredNetService.h"
#include "collection/operations/shred/ShredFilterModel.h"
#include "contracts/api/records/FGrantedReward.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"
#include "wallet/BurnRequestWait.h"

namespace VMR::Core::Services::Cards {
// Forward declarations are enough here because the class names these types just in references,
// shared pointers and the Inject list. A source file that calls into them has to include their
// headers.
class CardModel;
}
namespace VMR::Core::Services::Blockchain {
class BlockchainNetService;
}
namespace VMR::Core::Services::Network::Craft {
class CraftNetService;
}
namespace VMR::Core::Scenes::Main::NewCollection {
class ItemDetailsService;
class NewCollectionCardStackService;
class NewCollectionCardsSelectionService;
class NewCollectionConsultationService;
class NewCollectionNavigationService;
class NewCollectionProductsService;
class NewCollectionRollingMenuService;
class ProductDetailsService;
}  // namespace VMR::Core::Scenes::Main::NewCollection

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred::Logic {

// The collection-wide side of shredding: the ways into the shred scene, the duplicates filter, the two
// shred flows with the refreshes that follow them, and the events the shred scene and the selection watch.
class NewCollectionShredService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewCollectionShredService";
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;
    using Uuids = std::vector<std::string>;
    using Rewards = std::vector<DTO::TcgApi::FGrantedReward>;

    using Inject = Platform::Deps<NewCollectionShredNetService, Services::Blockchain::BlockchainNetService,
                                  Services::Network::Craft::CraftNetService, NewCollectionNavigationService, NewCollectionConsultationService,
                                  NewCollectionProductsService, NewCollectionCardsSelectionService, NewCollectionRollingMenuService,
                                  NewCollectionCardStackService, ItemDetailsService, ProductDetailsService>;
    // The parameters stand in the same order as the types in Inject; keep the two lists in step
    // when a dependency is added or moved.
    NewCollectionShredService(NewCollectionShredNetService& net, Services::Blockchain::BlockchainNetService& blockchain,
                              Services::Network::Craft::CraftNetService& craftNet, NewCollectionNavigationService& navigation,
                              NewCollectionConsultationService& consultation, NewCollectionProductsService& products,
                              NewCollectionCardsSelectionService& selection, NewCollectionRollingMenuService& rollingMenu,
                              NewCollectionCardStackService& cardStack, ItemDetailsService& itemDetails, ProductDetailsService& productDetails);
    ~NewCollectionShredService() override;
    NewCollectionShredService(const NewCollectionShredService&) = delete;
    NewCollectionShredService& operator=(const NewCollectionShredService&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Readers share the model object through its pointer. Editing that object in place does not by
    // itself notify a watcher; for that the property has to be given a new value.
    Platform::ReadOnlyReactiveProperty<ShredFilterModelPtr> AllDuplicatesFilterModel() const { return _filter->AsReadOnly(); }
    Platform::Observable<Platform::Unit> OnOpenShredModeChoiceEvent() const { return _modeChoice.AsObservable(); }
    Platform::Observable<CardPtr> OpenUnitShredPopupEvent() const { return _unitShredPopup.AsObservable(); }
    // Carries no data about what was shredded, so a listener that needs the new state has to fetch
    // it.
    Platform::Observable<Platform::Unit> OnShredSuccess() const { return _shredSuccess.AsObservable(); }
    // Plain flags that outside code can write. A write raises no event, so read them at the moment
    // they matter.
    bool IsInCardStack = false;
    bool IsInItemDetails = false;
    // Returns a reference to the stored value, so it follows later changes. An empty optional is
    // not the same as an empty name.
    const std::optional<std::string>& ReturnScene() const { return _returnScene; }

    void OpenShredSelectionMode(std::optional<std::string> openedFrom);
    void OpenUnitShredPopup(CardPtr card);
    void EnableShredSelection();
    void OnBackCardSelection();
    void CloseShredScene();
    void OnCancelUnitShred();
    void OnCardStackClose();
    void CloseItemDetailsAndFetch();
    void ShredSucceeded();

    void ResetDuplicatesFilters();
    // Takes a whole list, while the view publishes one {enabled, rank} pair per click. The caller
    // has to merge the pair first: with ranks 1 and 2 chosen, switching 2 off should arrive here
    // as a list holding just 1.
    void SetRanks(std::vector<int> ranks);
    void RaritySelectionChanged(std::vector<DTO::TcgCommon::CardRarity> rarities);
    void IncludeNormalStateChanged(bool include);
    void IncludeFoilStateChanged(bool include);
    // A new model starts with 0 copies to keep, but the view's counter starts at 1 and never goes
    // lower. The two agree only after the counter's value has been passed in.
    void CopiesToKeepValueChanged(int copies);
    // The filter model has no flag of its own for standard, alternative or combo; it has one list
    // of advancements.
    void IncludeStandardStateChanged(bool include);
    void IncludeAlternativeStateChanged(bool include);
    void IncludeComboStateChanged(bool include);

    Platform::Task<NewCollectionShredNetService::Response<DTO::TcgApi::FCardDisenchantCardsPreviewResponse>> GetShredPreviewAsync(
        Uuids uuids, Platform::CancellationToken token);
    // The uuids come by value, so the task can keep them after the caller's list is gone. Test the
    // optional before the list: no result and an empty reward list are different answers.
    Platform::Task<std::optional<Rewards>> ShredSelectionAsync(Uuids uuids, Platform::CancellationToken token);
    Platform::Task<NewCollectionShredNetService::Response<DTO::TcgApi::FCardDisenchantCardsDuplicatePreviewResponse>>
    GetShredDuplicatesPreviewAsync(ShredFilterModelPtr model, Platform::CancellationToken token);
    // The model is shared with the caller, not copied, so it should not be edited while the task
    // is running.
    Platform::Task<std::optional<DTO::TcgApi::FCardDisenchantCardsDuplicateResponse>> ShredAllDuplicatesAsync(ShredFilterModelPtr model,
                                                                                                           Platform::CancellationToken token);

    // Read once from the shipped record; tests shorten it.
    Services::Blockchain::BurnRequestWait::Limits BurnLimits;

private:
    Platform::Task<> OpenShredSelectionModeAsync();
    Platform::Task<> OpenUnitShredPopupAsync(CardPtr card);
    // False when the card stack holds no copy to narrow the request to.
    bool NarrowToCardStack(ShredFilterModel& model) const;
    // Declared without a body, so it can be used only where its definition is visible too.
    template <class Change>
    void ChangeFilter(Change change);
    void ToggleAdvancement(DTO::TcgCommon::CardAdvancement advancement, bool include);

    // These references own nothing: the services behind them must outlive this object and its
    // running tasks.
    NewCollectionShredNetService& _net;
    Services::Blockchain::BlockchainNetService& _blockchain;
    Services::Network::Craft::CraftNetService& _craftNet;
    NewCollectionNavigationService& _navigation;
    NewCollectionConsultationService& _consultation;
    NewCollectionProductsService& _products;
    NewCollectionCardsSelectionService& _selection;
    NewCollectionRollingMenuService& _rollingMenu;
    NewCollectionCardStackService& _cardStack;
    ItemDetailsService& _itemDetails;
    ProductDetailsService& _productDetails;

    // AllDuplicatesFilterModel dereferences this pointer without a test, so it must hold a
    // property whenever that is called.
    std::unique_ptr<Platform::ReactiveProperty<ShredFilterModelPtr>> _filter = std::make_unique<Platform::ReactiveProperty<ShredFilterModelPtr>>();
    std::optional<std::string> _returnScene;
    Platform::Subject<Platform::Unit> _modeChoice;
    Platform::Subject<CardPtr> _unitShredPopup;
    Platform::Subject<Platform::Unit> _shredSuccess;
    Platform::CompositeDisposable _life;
    // Kept apart from _life, so its subscriptions can be dropped while the others go on.
    Platform::CompositeDisposable _selectionGroup;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred::Logic
