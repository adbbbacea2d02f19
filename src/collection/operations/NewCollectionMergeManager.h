/*
 * Declares the logic object behind the merge screen, which takes input from the views and the
 * shared card selection, asks the network services for an answer, and pushes that answer back to
 * the views. A target card with its foil and eternal choice and the chosen copies feeds a fetch;
 * the fetched copies fill the ring one slot at a time, and a price update follows its own handler.
 * The merge and the power-up-and-awaken run as tasks that carry a cancellation token. These paths
 * share the copies on show, the stack of open selections and the count of holds on the blocking
 * overlay.
 */
#pragma once

#include <memory>
#include <optional>
#include <stack>
#include <string>
#include <string_view>
#include <vector>

#include "collection/operations/FooderCardModel.h"
#include "collection/shell/NewCollectionCardsSelectionModel.h"
#include "contracts/api/records/FGrantedReward.h"
#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/math/Vector2.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::DTO::TcgApi {
// Forward declarations are enough here because the class names these types only behind references,
// pointers, shared_ptr or a reference to an optional, none of which needs their size. Code that
// builds or reads such an optional, or calls a service, has to include the full header itself.
struct FBcBurnRequest;
struct FCardCraftPriceData;
}  // namespace VMR::DTO::TcgApi
namespace VMR::Platform {
class Texture;
}
namespace VMR::Core::Utils {
class IVerifiableDisposable;
}
namespace VMR::Core::Services::Addressables {
class AccountAssetsService;
class GlobalCardExtrasService;
struct MaterialsExtrasLibrary;
}  // namespace VMR::Core::Services::Addressables
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Blockchain {
class BlockchainNetService;
}
namespace VMR::Core::Services::Cards {
class CardModel;
class CollectionNetService;
class DisplayCardsService;
class NetCardService;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Services::Layout {
class LayoutService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Network::Craft {
class CraftNetService;
}
namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Systems::Device {
class PlatformSystem;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}
namespace VMR::Core::Scenes::Transition::Inbox::Services {
class AcknowledgeNetService;
}
namespace VMR::Core::Scenes::Transition::Loading {
class LoadingService;
}
namespace VMR::Core::Scenes::Main::NewCollection {
class ItemDetailsService;
class NewCollectionCardStackService;
class NewCollectionCardsSelectionService;
class NewCollectionNavigationService;
class NewCollectionProductsService;
class ProductDetailsService;
namespace Filters {
class NewCollectionFiltersService;
}
namespace CraftReward {
class CraftRewardService;
}
}  // namespace VMR::Core::Scenes::Main::NewCollection
namespace VMR::Core::Scenes::Main::NewCollection::Merge::Service {
class NewCollectionMergeDataService;
class NewCollectionMergeService;
}  // namespace VMR::Core::Scenes::Main::NewCollection::Merge::Service
namespace VMR::Core::Scenes::Main::NewCollection::Merge::UI {
class MergeCostPopupUIController;
class MergeExporterController;
class MergeGradePopupUIController;
class MergeUIController;
}  // namespace VMR::Core::Scenes::Main::NewCollection::Merge::UI

namespace VMR::Core::Scenes::Main::NewCollection::Merge::Logic {

// The merge scene's logic: the target, the fill preview shown as a ring of fodder slots with its price
// and odds, the choice of copies through the shared selection, and the two actions (the merge with its
// animation, and the power-up-and-awaken of the copies that need it) up to the craft reward screen.
class NewCollectionMergeManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewCollectionMergeManager";
    static constexpr std::string_view TITLE = "Merge";
    static constexpr std::string_view GRADE_S_WARNING_KEY = "collection/crafting/merge/warning/grade-s";
    static constexpr std::string_view WARNING_KEY = "common/warning";
    static constexpr std::string_view NO_KEY = "common/no";
    static constexpr std::string_view YES_KEY = "common/yes";
    static constexpr int MAP_BATCH = 10;

    // Every collaborator the scene's installer hands over; the avatar, material and screen services may be
    // absent in a shell without them, and the ring then shows no avatars.
    struct Collaborators {
        // The struct is a plain aggregate, so a positional initializer depends on the member
        // order: moving a line here silently shifts what such an initializer binds. The reference
        // members have to be bound to live services when the struct is built and cannot be pointed
        // elsewhere later.
        Services::Addressables::GlobalCardExtrasService& Extras;
        NewCollectionProductsService& Products;
        ProductDetailsService& Details;
        Service::NewCollectionMergeService& MergeNav;
        Service::NewCollectionMergeDataService& Merge;
        Services::Cards::CollectionNetService& Net;
        Services::Network::Craft::CraftNetService& NetCraft;
        Services::Cards::DisplayCardsService& Display;
        UI::MergeUIController& Ui;
        UI::MergeExporterController& Export;
        Services::Cards::NetCardService& NetCard;
        Services::Localization::LocalizationService& Localization;
        Transition::Loading::LoadingService& Loading;
        Context::Popup::PopupService& Popup;
        Services::Blockchain::BlockchainNetService& NetBlockchain;
        Services::User::UserService& User;
        CraftReward::CraftRewardService& Craft;
        Transition::Inbox::Services::AcknowledgeNetService& Ack;
        NewCollectionCardsSelectionService& Selection;
        // Held as a pointer, as Mat and Platform are, because it may be null; test it before use.
        Services::Addressables::AccountAssetsService* Account;
        UI::MergeCostPopupUIController& UiMergeCost;
        UI::MergeGradePopupUIController& UiGrade;
        const Services::Addressables::MaterialsExtrasLibrary* Mat;
        NewCollectionNavigationService& Nav;
        const Systems::Device::PlatformSystem* Platform;
        Services::Audio::AudioService& Audio;
        ItemDetailsService& Item;
        NewCollectionCardStackService& CardStack;
        Services::Layout::LayoutService& Layout;
        Filters::NewCollectionFiltersService& Filters;

        static Collaborators From(Platform::DiContainer& container);
    };

    using Inject = Platform::Deps<Platform::DiContainer>;
    explicit NewCollectionMergeManager(Platform::DiContainer& container);
    // Takes the services ready-made, so a manager can be built from a hand-filled struct without a
    // container.
    explicit NewCollectionMergeManager(Collaborators services);
    ~NewCollectionMergeManager() override;
    // Deleting the copy also keeps the compiler from generating a move, so the object stays at one
    // address for its whole life. Callbacks and tasks that hold a pointer to it therefore never
    // find it relocated.
    NewCollectionMergeManager(const NewCollectionMergeManager&) = delete;
    NewCollectionMergeManager& operator=(const NewCollectionMergeManager&) = delete;

    void Initialize() override;
    void Dispose() override;

    // A tap on the ring, in screen coordinates.
    void OnClick(Platform::Vector2 screenPoint);
    void ClearAnimation();
    // The number of card selections opened from this screen and still stacked.
    size_t OpenSelections() const { return _selections ? _selections->size() : 0; }

private:
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;
    using Fooders = std::shared_ptr<const std::vector<FooderCardModel>>;
    using PricePtr = std::shared_ptr<const DTO::TcgApi::FCardCraftPriceData>;
    using Rewards = std::vector<DTO::TcgApi::FGrantedReward>;
    using AudioHandle = std::shared_ptr<Utils::IVerifiableDisposable>;

    void OnBack();
    void OnSelectTargetFoil(int index);
    void OnSelectTargetState(int index);
    void OnPriceUpdate(const PricePtr& price);
    void CreateFooders(const Fooders& fooders);
    // The copy's model is taken by value, so a suspended task keeps its own even if the list it
    // came from is replaced in the meantime.
    Platform::Task<> CreateFooderAsync(FooderCardModel fooder, int index, int count, Platform::CancellationToken token);
    void OnClickOnFooder(const CardPtr& card);
    void OnBackSelection();
    void OnSelectCard(const std::vector<CardPtr>& cards);
    void OnAdd();
    void OnSee(const CardPtr& card);
    void OnSceneRemove(const std::string& sceneName);
    void UpdateTarget(const CardPtr& target);
    void FetchFooder(const CardPtr& target);
    // Target, flags and identifiers are passed by value as the state at the moment of the call. A
    // choice changed during the wait does not alter a request in flight; it needs a new fetch,
    // with the old one cancelled through its token.
    Platform::Task<> FetchFooderAsync(CardPtr target, bool isFoil, bool isEternal, std::vector<std::string> uuids,
                                      Platform::CancellationToken token);
    Platform::Task<> PreviewBulkAwakenAsync(std::string ian, std::vector<std::string> uuids, bool isFoil, bool isEternal,
                                            Platform::CancellationToken token);
    void TryMerge();
    Platform::Task<> MergeAsync(CardPtr target, std::vector<std::string> uuids, Platform::CancellationToken token);
    Platform::Task<> PowerUpAndAwakenAsync(CardPtr target, std::vector<std::string> uuids, bool isFoil, bool isEternal,
                                           Platform::CancellationToken token);
    // The identifier is a reference to an optional: the caller has to keep it alive until the task
    // completes, and has to allow for it being empty.
    Platform::Task<Rewards> FetchRewardsAsync(const std::optional<std::string>& rewardUuid, Platform::CancellationToken token);
    // False when the flow must end: cancelled, or the chain never confirmed within the shipped limit.
    Platform::Task<bool> WaitForBurnAsync(const std::optional<DTO::TcgApi::FBcBurnRequest>& burn, bool isEternal,
                                          Platform::CancellationToken token);
    // What follows an accepted craft: its rewards, then its burn awaited; none when the flow ends there (a burn
    // that never lands refreshes the player and the collection and takes the cover off).
    Platform::Task<std::optional<Rewards>> RewardsAfterBurnAsync(const std::optional<std::string>& rewardUuid,
                                                                 const std::optional<DTO::TcgApi::FBcBurnRequest>& burn, bool isEternal,
                                                                 Platform::CancellationToken token);
    Platform::Task<> MergeAnimAsyn(Platform::CancellationToken token);
    // Names the value that TweenView drives, so one routine can run each fade or turn from one
    // number to another over a duration. A new animated value needs an entry here and its handling
    // there.
    enum class View { TwirlStrength, TwirlAlpha, BlackHoleAngle, BlackHoleAlpha, TargetAlpha };
    Platform::Task<> TweenView(View value, float from, float to, float duration, Platform::CancellationToken token);
    void PlayAmbient();
    void StopAmbient();
    void ShowBlocking(bool shown);
    // Nested so that it can reach the private count and ShowBlocking without either being made
    // public.
    class BlockingHold;

    // Mostly references, so this object owns none of those services: they have to outlive it and
    // the tasks it starts.
    Collaborators _s;
    Platform::CompositeDisposable _lifeDisposables;
    Platform::Disposable _sub;
    AudioHandle _ambientSound;
    // Three separate sources, so that cancelling one kind of work leaves the other two running.
    // Each is empty until it is set, so test it before cancelling.
    std::unique_ptr<Platform::CancellationTokenSource> _fetchToken;
    std::unique_ptr<Platform::CancellationTokenSource> _fooderToken;
    std::unique_ptr<Platform::CancellationTokenSource> _actionToken;
    // Shared ownership keeps the effect's texture alive for as long as this member or another
    // holder refers to it.
    std::shared_ptr<Platform::Texture> _textureVfx;
    // Unset and empty are different states, though OpenSelections reports 0 for both. Check that
    // the optional holds a stack before touching it, and that the stack is not empty before
    // calling top or pop.
    std::optional<std::stack<std::shared_ptr<const NewCollectionCardsSelectionModel>>> _selections;
    Fooders _fooders;
    bool _previewCardStackVisibility = false;
    // Actions holding the blocking overlay: disposal releases it.
    int _blocking = 0;
    // Lets code that resumes late, after a wait or a callback, tell that the manager has already
    // been disposed.
    bool _disposed = false;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Merge::Logic
