/*
 * Declares the logic that ties the craft view to its services. Card changes, wheel turns and
 * button clicks enter through the handlers that return void, while work that has to wait returns a
 * task and, with one exception, takes a cancellation token. The awakening is split into several
 * tasks whose parameters carry the original card, its earlier power and the extra rewards along.
 * The current card, craft status, selected rank and mode flags are shared state, so a task that
 * resumes after a wait may find them changed and should rely on its own arguments.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/api/records/FBcBurnRequest.h"
#include "contracts/api/records/FCardCraftPriceData.h"
#include "contracts/api/records/FCardGetCraftStatusResponse.h"
#include "contracts/api/records/FCraftAwakenToAltResult.h"
#include "contracts/api/records/FGrantedReward.h"
#include "contracts/common/CommonEnums.h"
#include "craft/ICraftCollection.h"
#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
// The types declared here and below appear in this header just as references, pointers, handles
// and template arguments, so a declaration is enough; a source file that calls into them has to
// include their headers.
class GameObject;
}
namespace VMR::Core::Services::Cards {
class CardModel;
class CollectionNetService;
class DisplayCardsService;
class NetCardService;
class NewCardUIDisplayer;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Services::Craft {
class CraftService;
}
namespace VMR::Core::Services::Network::Craft {
class CraftNetService;
}
namespace VMR::Core::Services::Addressables {
class GlobalCardExtrasService;
class SeasonExtrasService;
}  // namespace VMR::Core::Services::Addressables
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Services::Blockchain {
class BlockchainNetService;
class MintCardService;
struct MintInfoModel;
}  // namespace VMR::Core::Services::Blockchain
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Layout {
class LayoutService;
struct LayoutFooterModel;
struct LayoutHeaderModel;
}  // namespace VMR::Core::Services::Layout
namespace VMR::Core::Scenes::Transition::Inbox::Services {
class AcknowledgeNetService;
}
namespace VMR::Core::Scenes::Main::Craft::Scene {
class AwakeningAnimationController;
class CraftController;
class PowerUpAnimationController;
}  // namespace VMR::Core::Scenes::Main::Craft::Scene

namespace VMR::Core::Scenes::Main::Craft {

// The craft view's logic: for the item details' current card it fetches the craft status, picks the
// power-up, awakening, merge or default mode, cycles the awakening odds, and runs the power-up and the
// awakening with their animations. One paid flow runs at a time.
class CraftManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "CraftManager";
    static constexpr std::string_view CRAFT_REWARD_SCENE = "NewCollectionCraftRewardScene";

    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;

    // One possible outcome of an awakening. The card is shared, not copied, so a change to the
    // model is seen by other holders of the same pointer; a default-made entry has a null Model.
    struct AwakeningOdd {
        CardPtr Model;
        float Odd = 0.0f;
        DTO::TcgCommon::CardGrade Grade{};
        int PowerGain = 0;
    };

    using Inject = Platform::Deps<
        Services::Craft::CraftService, Services::Network::Craft::CraftNetService,
        ICraftItem, Scene::CraftController, Services::Cards::DisplayCardsService,
        Services::Cards::NetCardService, Services::Cards::CollectionNetService,
        ICraftSetCards, Services::Localization::LocalizationService,
        Services::Addressables::GlobalCardExtrasService, Services::Addressables::SeasonExtrasService,
        ICraftRewardDisplay, Transition::Inbox::Services::AcknowledgeNetService,
        Services::User::UserService, Services::Blockchain::BlockchainNetService,
        Services::Blockchain::MintCardService, ICraftMergeOpener,
        ICraftCardStack, Scene::PowerUpAnimationController,
        Scene::AwakeningAnimationController, Services::Audio::AudioService, Services::Layout::LayoutService,
        ICraftCollectionScenes>;
    // The parameters stand in the same order as the Inject list above, and a new dependency has to
    // be added at the same place in both. References are kept, so the services must outlive the
    // manager.
    CraftManager(Services::Craft::CraftService& craft, Services::Network::Craft::CraftNetService& craftNet,
                 ICraftItem& itemDetails, Scene::CraftController& controller,
                 Services::Cards::DisplayCardsService& displayCards,
                 Services::Cards::NetCardService& netCards,
                 Services::Cards::CollectionNetService& collectionNet,
                 ICraftSetCards& products,
                 Services::Localization::LocalizationService& localization,
                 Services::Addressables::GlobalCardExtrasService& cardExtras,
                 Services::Addressables::SeasonExtrasService& seasonExtras,
                 ICraftRewardDisplay& craftReward,
                 Transition::Inbox::Services::AcknowledgeNetService& acknowledge,
                 Services::User::UserService& user, Services::Blockchain::BlockchainNetService& blockchain,
                 Services::Blockchain::MintCardService& mint,
                 ICraftMergeOpener& merge,
                 ICraftCardStack& cardStack,
                 Scene::PowerUpAnimationController& powerUpAnimation,
                 Scene::AwakeningAnimationController& awakeningAnimation,
                 Services::Audio::AudioService& audio, Services::Layout::LayoutService& layout,
                 ICraftCollectionScenes& navigation);
    ~CraftManager() override;
    // Token sources and subscriptions have a single owner here, held by unique_ptr, so a second
    // manager with the same state cannot exist.
    CraftManager(const CraftManager&) = delete;
    CraftManager& operator=(const CraftManager&) = delete;

    void Initialize() override;
    void Dispose() override;

    // A power-up or an awakening is running; validation clicks are ignored meanwhile.
    bool IsFlowRunning() const { return _flowRunning; }
    // Gives a reference to the live list, not a snapshot. Copy the entries before a co_await if
    // the list may be rebuilt in the meantime.
    const std::vector<AwakeningOdd>& AwakeningCardOdds() const { return _awakeningCardOdds; }
    int CurrentSelectedRank() const { return _currentSelectedRank; }
    bool AltModeSelected() const { return _altModeSelected; }

    // Static, so the answer comes from the card alone and can be asked without a manager. It takes
    // a reference, which leaves the null check on a CardPtr to the caller.
    static bool CanCraftCard(const Services::Cards::CardModel& card);

private:
    // The container comes as a handle because the object may be destroyed while the watch is
    // waiting; a raw pointer could not tell.
    Platform::Task<> WatchContainerAsync(Platform::Handle<Platform::GameObject> container,
                                         Platform::CancellationToken token);
    void UpdateUIStatus();
    void ResetUIToDefault(const Services::Cards::CardModel& item);
    void DisplayPowerUpMode(const CardPtr& item);
    void DisplayAwakeningMode();
    void DisplayMergeMode();
    void DisplayDefaultMode();
    void ShowValidationButton(const DTO::TcgApi::FCardCraftPriceData& price);
    void OnCardModelChange(const CardPtr& card);
    // Card and token are taken by value, as in the other tasks here. A coroutine that kept a
    // reference to the caller's pointer could resume after that pointer is gone or names another
    // card, whereas a copy keeps the fetched card alive and identifiable.
    Platform::Task<> FetchAndUpdateCraftStatusAsync(CardPtr card, Platform::CancellationToken token);
    void OnNumberClick(int number);
    void OnNumberChangedByDrag(int number);
    void OnFacingRankChange(int rank);
    void OnAltButtonClick();
    void OnValidationButtonClick();
    void OnComboCardClick(const CardPtr& card);
    void OnRetry();
    void OnCardMint(const Services::Blockchain::MintInfoModel& info);
    Platform::Task<> PowerUpAsync(Platform::CancellationToken token);
    Platform::Task<> HandlePowerUpSuccess(CardPtr item, Platform::CancellationToken token);
    // The one task in this class without a token parameter. A caller that can be cancelled has to
    // check its own token after awaiting it.
    Platform::Task<> BuildAwakeningOdds();
    Platform::Task<> AwakeningDisplayGradesAsync(Platform::CancellationToken token);
    // Takes its own copy of the entry, so rebuilding the list of odds during the wait does not
    // pull the data away.
    Platform::Task<> AwakeningDisplayOneOdd(AwakeningOdd odd, Platform::CancellationToken token);
    Platform::Task<> SetCardFading(bool visible, Platform::CancellationToken token);
    Platform::Task<> ShowComboCardsAvailables(Platform::CancellationToken token);
    // An empty foil or greyscale means that the caller gave no choice, which differs from an
    // explicit false. The displayer is a raw pointer, so unlike the card it is not kept alive by
    // the task.
    Platform::Task<> PaintAsync(CardPtr card, Services::Cards::NewCardUIDisplayer* displayer,
                                Platform::CancellationToken token, std::optional<bool> foil = std::nullopt,
                                std::optional<bool> greyscale = std::nullopt, bool awaitArt = false);
    void ShowPower(Services::Cards::NewCardUIDisplayer* displayer, int power);
    void ShowSpinner(bool shown);
    std::string CurrentRankText(int rank) const;

    // The awakening path.
    Platform::Task<> AwakenToAltAsync(Platform::CancellationToken token);
    void PrepareAwakeningUI();
    // The earlier power is passed as a number beside the original model, because the model is
    // shared and its power could change before the animation needs the old value.
    Platform::Task<> HandleAwakeningSuccess(DTO::TcgApi::FCraftAwakenToAltResult awakeningData,
                                            CardPtr originalModel, int previousPower,
                                            Platform::CancellationToken token);
    void HideLayoutHeaders();
    // An empty optional and an empty list are different results here, so test the optional before
    // looping over the rewards. The id is optional too, and a call without one is allowed.
    Platform::Task<std::optional<std::vector<DTO::TcgApi::FGrantedReward>>> FetchAdditionalRewards(
        std::optional<std::string> rewardUuid, Platform::CancellationToken token);
    // False when the wait ended without the burn: cancelled, or past the shipped limit.
    Platform::Task<bool> WaitForBlockchainBurn(std::optional<DTO::TcgApi::FBcBurnRequest> burnRequest,
                                               CardPtr model, Platform::CancellationToken token);
    // The result is a shared pointer and can be null by its type; check it before it is handed on
    // as the new model.
    Platform::Task<CardPtr> FetchNewCard(std::string cardUuid, Platform::CancellationToken token);
    Platform::Task<> CompleteAwakeningProcess(
        CardPtr originalModel, CardPtr newModel, int previousPower,
        std::optional<std::vector<DTO::TcgApi::FGrantedReward>> additionalRewards,
        Platform::CancellationToken token);
    Platform::Task<> PlayAwakeningAnimation(int oldPower, int newPower, Platform::CancellationToken token);
    Platform::Task<> FinalizeAwakening(CardPtr newModel, CardPtr originalModel,
                                       Platform::CancellationToken token);
    void RestoreLayoutHeaders();

    // References to objects owned elsewhere, in the order of the constructor's parameters. C++
    // initialises members in the order of this list, whatever order an initialiser list uses, so
    // keep the two alike.
    Services::Craft::CraftService& _craft;
    Services::Network::Craft::CraftNetService& _craftNet;
    ICraftItem& _itemDetails;
    Scene::CraftController& _controller;
    Services::Cards::DisplayCardsService& _displayCards;
    Services::Cards::NetCardService& _netCards;
    Services::Cards::CollectionNetService& _collectionNet;
    ICraftSetCards& _products;
    Services::Localization::LocalizationService& _localization;
    Services::Addressables::GlobalCardExtrasService& _cardExtras;
    Services::Addressables::SeasonExtrasService& _seasonExtras;
    ICraftRewardDisplay& _craftReward;
    Transition::Inbox::Services::AcknowledgeNetService& _acknowledge;
    Services::User::UserService& _user;
    Services::Blockchain::BlockchainNetService& _blockchain;
    Services::Blockchain::MintCardService& _mint;
    ICraftMergeOpener& _merge;
    ICraftCardStack& _cardStack;
    Scene::PowerUpAnimationController& _powerUpAnimation;
    Scene::AwakeningAnimationController& _awakeningAnimation;
    Services::Audio::AudioService& _audio;
    Services::Layout::LayoutService& _layout;
    ICraftCollectionScenes& _navigation;

    // Null until a card has been taken over. Being shared, it keeps the model alive even if other
    // owners let go of it.
    CardPtr _cardModel;
    // Empty until a status has been stored, so it has to be tested before it is read.
    std::optional<DTO::TcgApi::FCardGetCraftStatusResponse> _craftStatus;
    std::vector<AwakeningOdd> _awakeningCardOdds;
    // The rank starts at 1, while the odd index below starts at 0; index 0 is valid just when the
    // list of odds is not empty.
    int _currentSelectedRank = 1;
    int _currentAwakeningOddIndex = 0;
    bool _altModeSelected = false;
    bool _awakeningModeDisplayed = false;
    bool _flowRunning = false;
    bool _layoutHidden = false;
    // Shared pointers to const: the kept layouts stay alive for as long as they are held and
    // cannot be changed through these fields.
    std::shared_ptr<const Services::Layout::LayoutHeaderModel> _headerLayout;
    std::shared_ptr<const Services::Layout::LayoutFooterModel> _footerLayout;
    // Four separate sources, so that one kind of work can be cancelled while the rest goes on.
    // They start out null, and each must be created before a token is taken from it.
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    std::unique_ptr<Platform::CancellationTokenSource> _cardDisplayingTokenSource;
    std::unique_ptr<Platform::CancellationTokenSource> _awakeningOddCycleTokenSource;
    std::unique_ptr<Platform::CancellationTokenSource> _showingComboTokenSource;
    // Held by pointer and null at first, unlike the combo subscriptions below, which exist from
    // construction and can be cleared and refilled on their own.
    std::unique_ptr<Platform::CompositeDisposable> _subs;
    // The merge-mode combo cards' clicks, renewed with the cards.
    Platform::CompositeDisposable _comboSubscriptions;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Main::Craft
