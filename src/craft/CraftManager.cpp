/*
 * Runs the craft screen for the current card: raising its rank, awakening it, or choosing a second
 * card to merge it with. A card change paints the card and fetches its craft status;
 * UpdateUIStatus then picks the mode to show from that status, the selected rank and the alt flag.
 * The validation button starts a power-up or awakening coroutine, which sends the request, plays
 * the animation and fetches the status again. Initialize creates the token sources that the event
 * handlers read, so it has to run before them, and Dispose cancels those sources, which is how
 * running coroutines learn to stop.
 */
#include "craft/CraftManager.h"

#include <algorithm>
#include <functional>
#include <set>

#include "account/UserService.h"
#include "assets/GlobalCardExtrasService.h"
#include "assets/RuneModel.h"
#include "assets/libraries/SeasonExtrasService.h"
#include "cards/CardModel.h"
#include "cards/CardModelUtils.h"
#include "cards/CollectionNetService.h"
#include "cards/DisplayCardsService.h"
#include "cards/NetCardService.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/rewards/AcknowledgeNetService.h"
#include "contracts/helpers/StringUtils.h"
#include "craft/AwakeningAnimationController.h"
#include "craft/CraftController.h"
#include "craft/CraftNetService.h"
#include "craft/CraftService.h"
#include "craft/PowerUpAnimationController.h"
#include "craft/PreviousDesignIan.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/localization/LocalizationService.h"
#include "ui/Clickable.h"
#include "utils/CompositeFormat.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "wallet/BlockchainNetService.h"
#include "wallet/BurnRequestWait.h"
#include "wallet/MintCardService.h"
#include "wallet/MintInfoModel.h"

namespace VMR::Core::Scenes::Main::Craft {

using namespace Platform;
using DTO::TcgCommon::BlockchainState;
using DTO::TcgCommon::CardAdvancement;
using DTO::TcgCommon::CardGrade;
using DTO::TcgCommon::CardRarity;
using Services::Audio::AudioCraftSounds;
using Services::Audio::AudioUiSounds;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace {

constexpr std::string_view AWAKEN_KEY = "collection/crafting/awakening/awaken";
constexpr std::string_view CURRENT_RANK_KEY = "collection/crafting/power-up/current-rank";
constexpr std::string_view POWER_UP_KEY = "collection/crafting/power-up/power-up";

// Rank 1 and every value outside 2 to 5 share the first sound, so callers need no range check: a
// rank of 0 gives click_1 as well.
AudioCraftSounds ClickSoundOf(int rank) {
    switch (rank) {
        case 2:
            return AudioCraftSounds::sfx_craft_power_up_click_2;
        case 3:
            return AudioCraftSounds::sfx_craft_power_up_click_3;
        case 4:
            return AudioCraftSounds::sfx_craft_power_up_click_4;
        case 5:
            return AudioCraftSounds::sfx_craft_power_up_click_5;
        default:
            return AudioCraftSounds::sfx_craft_power_up_click_1;
    }
}

// PowerUpAsync passes the rank being bought, not the one the card has: going from 2 to 4 plays the
// sound of 4.
AudioCraftSounds PowerUpSoundOf(int rank) {
    switch (rank) {
        case 2:
            return AudioCraftSounds::sfx_craft_power_up_2;
        case 3:
            return AudioCraftSounds::sfx_craft_power_up_3;
        case 4:
            return AudioCraftSounds::sfx_craft_power_up_4;
        case 5:
            return AudioCraftSounds::sfx_craft_power_up_5;
        default:
            return AudioCraftSounds::sfx_craft_power_up_1;
    }
}

// A missing table or a grade other than A, B, C and S counts as a gain of 0, so such an outcome
// can still be displayed, just without a bonus.
int PowerGainOf(const std::optional<DTO::TcgApi::FCardAwakeningPowerUpByGrade>& byGrade, CardGrade grade) {
    if (!byGrade)
        return 0;
    switch (grade) {
        case CardGrade::A:
            return byGrade->A;
        case CardGrade::B:
            return byGrade->B;
        case CardGrade::C:
            return byGrade->C;
        case CardGrade::S:
            return byGrade->S;
        default:
            return 0;
    }
}

// The result points into the given status and dies with it. A caller that suspends must copy the
// entry first, because a later fetch replaces _craftStatus. Null means that the rank is not on
// offer, or that there is no power-up data at all.
const DTO::TcgApi::FCardPowerUpRankWithPrice* EntryOfRank(
    const DTO::TcgApi::FCardGetCraftStatusResponse& status, int rank) {
    if (!status.PowerUpData || !status.PowerUpData->AvailableRanksToTarget)
        return nullptr;
    for (const auto& entry : *status.PowerUpData->AvailableRanksToTarget) {
        if (entry.Rank == rank)
            return &entry;
    }
    return nullptr;
}

// An empty list counts the same as a missing one, which lets UpdateUIStatus move on to awakening
// or merging once no rank is left.
bool HasRanksToTarget(const std::optional<DTO::TcgApi::FCardGetCraftStatusResponse>& status) {
    return status && status->PowerUpData && status->PowerUpData->AvailableRanksToTarget &&
           !status->PowerUpData->AvailableRanksToTarget->empty();
}

// A marker that clears its flag on every way out of a flow, a cancellation included; once the manager
// has gone, the flag went with it.
struct FlowGuard {
    // A reference into the manager itself, which a suspended coroutine can outlive; the destructor
    // therefore asks owner before it writes.
    bool& flag;
    Platform::Lifetime owner;
    // The flag goes up on construction, ahead of the flow's first co_await, so a click handled
    // while the flow is suspended already sees it.
    FlowGuard(bool& running, Platform::Lifetime manager) : flag(running), owner(std::move(manager)) { flag = true; }
    ~FlowGuard() {
        if (owner.IsAlive()) flag = false;
    }
    // A copy would clear the flag when it went out of scope, while the real flow was still
    // running.
    FlowGuard(const FlowGuard&) = delete;
    FlowGuard& operator=(const FlowGuard&) = delete;
};

}  // namespace

// Only stores references, so the services have to outlive the manager. Nothing is subscribed or
// started until Initialize.
CraftManager::CraftManager(
    Services::Craft::CraftService& craft, Services::Network::Craft::CraftNetService& craftNet,
    ICraftItem& itemDetails, Scene::CraftController& controller,
    Services::Cards::DisplayCardsService& displayCards, Services::Cards::NetCardService& netCards,
    Services::Cards::CollectionNetService& collectionNet,
    ICraftSetCards& products,
    Services::Localization::LocalizationService& localization,
    Services::Addressables::GlobalCardExtrasService& cardExtras,
    Services::Addressables::SeasonExtrasService& seasonExtras, ICraftRewardDisplay& craftReward,
    Transition::Inbox::Services::AcknowledgeNetService& acknowledge, Services::User::UserService& user,
    Services::Blockchain::BlockchainNetService& blockchain, Services::Blockchain::MintCardService& mint,
    ICraftMergeOpener& merge,
    ICraftCardStack& cardStack,
    Scene::PowerUpAnimationController& powerUpAnimation,
    Scene::AwakeningAnimationController& awakeningAnimation, Services::Audio::AudioService& audio,
    Services::Layout::LayoutService& layout, ICraftCollectionScenes& navigation)
    : _craft(craft),
      _craftNet(craftNet),
      _itemDetails(itemDetails),
      _controller(controller),
      _displayCards(displayCards),
      _netCards(netCards),
      _collectionNet(collectionNet),
      _products(products),
      _localization(localization),
      _cardExtras(cardExtras),
      _seasonExtras(seasonExtras),
      _craftReward(craftReward),
      _acknowledge(acknowledge),
      _user(user),
      _blockchain(blockchain),
      _mint(mint),
      _merge(merge),
      _cardStack(cardStack),
      _powerUpAnimation(powerUpAnimation),
      _awakeningAnimation(awakeningAnimation),
      _audio(audio),
      _layout(layout),
      _navigation(navigation) {}

CraftManager::~CraftManager() = default;

// The IsCraftable flag alone is not enough: a MINTABLE card is refused even with the flag set, and
// so are EXCLUSIVE and COMBO cards. UpdateUIStatus uses this as its gate, so a refused card gets
// none of the modes.
bool CraftManager::CanCraftCard(const Services::Cards::CardModel& card) {
    return card.IsCraftable && card.BlockchainState != BlockchainState::MINTABLE &&
           card.Rarity != CardRarity::EXCLUSIVE && card.Advancement != CardAdvancement::COMBO;
}

void CraftManager::Initialize() {
    _awakeningCardOdds.clear();
    _altModeSelected = false;
    _awakeningModeDisplayed = false;
    _currentAwakeningOddIndex = 0;
    _subs = std::make_unique<CompositeDisposable>();
    // The sources exist before the first Subscribe because the handlers take tokens from them, and
    // a stream that delivers a value on subscription would otherwise meet a null source. They are
    // separate so that one activity, such as the odds cycle, can be stopped without ending the
    // others; _lifeToken covers the manager's whole run.
    _lifeToken = std::make_unique<CancellationTokenSource>();
    _cardDisplayingTokenSource = std::make_unique<CancellationTokenSource>();
    _awakeningOddCycleTokenSource = std::make_unique<CancellationTokenSource>();
    _showingComboTokenSource = std::make_unique<CancellationTokenSource>();

    if (GameObject* container = _controller.CraftGlobalContainer()) {
        WatchContainerAsync(Handle<GameObject>(container), _lifeToken->Token()).Forget();
    }
    // The callbacks capture this, so the subscriptions are collected in _subs for Dispose to drop
    // them together.
    _subs->Add(_controller.NumberClickEvent().Subscribe([this](const int& n) { OnNumberClick(n); }));
    _subs->Add(
        _controller.WheelFacingRank().Subscribe([this](const int& rank) { OnFacingRankChange(rank); }));
    _subs->Add(
        _controller.NumberChangedByDragEvent().Subscribe([this](const int& n) { OnNumberChangedByDrag(n); }));
    _subs->Add(_controller.ValidationButtonClickEvent().Subscribe(
        [this](const Unit&) { OnValidationButtonClick(); }));
    _subs->Add(_controller.AltButtonClickEvent().Subscribe([this](const Unit&) { OnAltButtonClick(); }));
    _subs->Add(_controller.RetryEvent().Subscribe([this](const Unit&) { OnRetry(); }));
    // The notice buttons get a sound from this class and nothing more, so the two opening buttons
    // share one handler and the two closing buttons the other.
    auto informations = [this](const Unit&) { _audio.PlaySound(AudioUiSounds::sfx_ui_informations); };
    auto cancel = [this](const Unit&) { _audio.PlaySound(AudioUiSounds::sfx_ui_click_cancel); };
    _subs->Add(_controller.PowerUpNoticeButtonClickEvent().Subscribe(informations));
    _subs->Add(_controller.AwakeningNoticeButtonClickEvent().Subscribe(informations));
    _subs->Add(_controller.PowerUpNoticeCloseButtonClickEvent().Subscribe(cancel));
    _subs->Add(_controller.AwakeningNoticeCloseButtonClickEvent().Subscribe(cancel));
    _subs->Add(
        _itemDetails.CurrentItemRx().Subscribe([this](const CardPtr& card) { OnCardModelChange(card); }));
    _subs->Add(_mint.MintEvent().Subscribe(
        [this](const Services::Blockchain::MintInfoModel& info) { OnCardMint(info); }));
    // The bars in place now are remembered, because HideLayoutHeaders replaces them with null and
    // RestoreLayoutHeaders needs something to put back.
    _headerLayout = _layout.Header().Value();
    _footerLayout = _layout.Footer().Value();
    UpdateUIStatus();
}

Task<> CraftManager::WatchContainerAsync(Handle<GameObject> container, CancellationToken token) {
    // The container's switch, read once per frame: the craft view shown starts the loop, hidden stops it.
    std::optional<bool> wasActive;
    while (!token.IsCancellationRequested()) {
        // The handle is resolved anew each frame, since the object can be destroyed while the
        // coroutine is suspended; a null ends the watch.
        GameObject* object = container.Get();
        if (!object)
            co_return;
        const bool active = object->ActiveInHierarchy();
        // An empty optional differs from both true and false, so the first pass enters here
        // whatever the state.
        if (wasActive != active) {
            // A container found hidden on the first frame sends no stop, as nothing was started
            // from here. The sequence hidden, shown, hidden gives no call, then true, then false.
            if (wasActive.has_value() || active)
                _craft.SetCraftSfxLoopPlaying(active);
            wasActive = active;
        }
        try {
            co_await NextFrame(token);
        } catch (const OperationCanceledException&) {
            // Cancellation is the normal end of this forgotten task, so the exception stops here.
            co_return;
        }
    }
}

// Subscriptions go before the token sources, so that no event can start new work on a source that
// is already cancelled.
void CraftManager::Dispose() {
    if (_subs)
        _subs->Dispose();
    _comboSubscriptions.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_cardDisplayingTokenSource);
    CancellationTokenSourceExtensions::CancelAndDispose(_awakeningOddCycleTokenSource);
    CancellationTokenSourceExtensions::CancelAndDispose(_showingComboTokenSource);
    // The container watch ends on cancellation without sending a stop, so the loop has to be
    // silenced explicitly.
    _craft.SetCraftSfxLoopPlaying(false);
}

std::string CraftManager::CurrentRankText(int rank) const {
    return _localization.Get(CURRENT_RANK_KEY, {std::to_string(rank)});
}

// Called whenever the status, the selected rank or the alt flag changes. It redraws from the
// stored state, so handlers update their fields first and call it last.
void CraftManager::UpdateUIStatus() {
    const CardPtr item = _itemDetails.CurrentItemRx().Value();
    // Without a current item the mode waits for the next card change.
    if (!item)
        return;
    if (!CanCraftCard(*item)) {
        // DisplayAwakeningMode returns early while this flag is set; clearing it lets the next
        // craftable card draw that mode afresh.
        _awakeningModeDisplayed = false;
        return;
    }
    // The item details can ask for awakening directly. That has the same effect as a press of the
    // alt button: the flag is set and the wheel turns to 5.
    if (_itemDetails.GetCraftToAlt()) {
        _altModeSelected = true;
        _controller.SetWheelFacingRank(5, false);
    }
    // The reset precedes the choice because each mode sets just part of the view. Merge mode, for
    // example, does not touch the alpha of either displayer, so a half-finished fade would stay
    // visible.
    ResetUIToDefault(*item);
    _controller.SetFactionIcon(_seasonExtras.GetSeasonSprite(item->Season, item->Set));
    // The order of the tests is the priority. A rank 3 card with ranks 4 and 5 on offer shows
    // power-up even if AwakeningData is present; with the alt flag set, the same card shows
    // awakening. Merging comes last and needs an ALTERNATIVE card.
    if (!_altModeSelected && HasRanksToTarget(_craftStatus)) {
        DisplayPowerUpMode(item);
    } else if (_craftStatus && _craftStatus->AwakeningData) {
        DisplayAwakeningMode();
    } else if (_craftStatus && _craftStatus->MergeData && item->Advancement == CardAdvancement::ALTERNATIVE) {
        DisplayMergeMode();
    } else {
        DisplayDefaultMode();
    }
}

void CraftManager::ResetUIToDefault(const Services::Cards::CardModel&) {
    if (CanvasGroup* group = _controller.CardDisplayerCanvasGroup())
        group->SetAlpha(1.0f);
    if (CanvasGroup* group = _controller.SecondCardDisplayerCanvasGroup())
        group->SetAlpha(0.0f);
    _controller.SetUIAltMode(false);
    _controller.SetAltButtonLighting(false);
    // The rank comes from _cardModel, with 0 standing in until a card has arrived. At rank 5 the
    // caption is the awaken text instead of a number, and the mode chosen next may overwrite it.
    const int rank = _cardModel ? _cardModel->Rank : 0;
    _controller.SetCurrentRankText(rank == 5 ? _localization.Get(AWAKEN_KEY) : CurrentRankText(rank));
}

void CraftManager::DisplayPowerUpMode(const CardPtr& item) {
    // The odds cycle paints the same card displayer, so it has to end before the item is painted
    // there.
    _awakeningOddCycleTokenSource = CancellationTokenSourceExtensions::Renew(_awakeningOddCycleTokenSource);
    _awakeningModeDisplayed = false;
    PaintAsync(item, _controller.CardDisplayer(), _lifeToken->Token()).Forget();
    _controller.ShowPossibleOutcomesPanel(false);
    _controller.ShowPowerUpNoticeButton(true);
    _controller.ShowAwakeningNoticeButton(false);
    _controller.ShowOdds(false);
    // A selected rank above the card's own is a preview of the purchase. At or below it there is
    // nothing to buy, so the card's present power is shown with a gain of 0 and no button.
    if (item->Rank < _currentSelectedRank) {
        const auto* entry = EntryOfRank(*_craftStatus, _currentSelectedRank);
        if (!entry)
            return;
        // With a current power of 100 and a NewNominalPower of 130, the card shows 130 and the
        // gain reads 30. An entry without Gain keeps the present power, which makes the gain 0.
        const int newPower = entry->Gain ? entry->Gain->NewNominalPower : item->CurrentPower;
        ShowPower(_controller.CardDisplayer(), newPower);
        _controller.SetPowerGain(newPower - item->CurrentPower);
        _controller.SetCurrentRankText(_localization.Get(POWER_UP_KEY));
        // A rank without a price can be looked at but not bought.
        if (entry->PriceData) {
            ShowValidationButton(*entry->PriceData);
        } else {
            _controller.HideValidationButton();
        }
        return;
    }
    ShowPower(_controller.CardDisplayer(), item->CurrentPower);
    _controller.SetPowerGain(0);
    _controller.HideValidationButton();
}

// Expects _craftStatus with AwakeningData, which UpdateUIStatus has checked. The early return
// keeps a running cycle going, where a redraw would restart it from the first outcome. The flag it
// tests is raised by AwakeningDisplayGradesAsync, not here.
void CraftManager::DisplayAwakeningMode() {
    if (_awakeningModeDisplayed)
        return;
    _controller.ShowPossibleOutcomesPanel(true);
    _controller.ShowPowerUpNoticeButton(false);
    _controller.ShowAwakeningNoticeButton(true);
    _controller.SetAltButtonLighting(true);
    _controller.SetUIAltMode(false);
    _controller.SetPowerGain(0);
    _awakeningOddCycleTokenSource = CancellationTokenSourceExtensions::Renew(_awakeningOddCycleTokenSource);
    // No outcome to cycle through: no cycle, no odds; the price still shows.
    if (_awakeningCardOdds.empty()) {
        _controller.ShowOdds(false);
    } else {
        AwakeningDisplayGradesAsync(_awakeningOddCycleTokenSource->Token()).Forget();
    }
    _controller.SetCurrentRankText(_localization.Get(AWAKEN_KEY));
    if (_craftStatus->AwakeningData->PriceData) {
        ShowValidationButton(*_craftStatus->AwakeningData->PriceData);
    } else {
        _controller.HideValidationButton();
    }
}

// Expects MergeData in _craftStatus, which UpdateUIStatus has checked. This mode has no step of
// its own behind the validation button: a merge begins with a click on one of the combo cards,
// handled by OnComboCardClick.
void CraftManager::DisplayMergeMode() {
    _awakeningOddCycleTokenSource = CancellationTokenSourceExtensions::Renew(_awakeningOddCycleTokenSource);
    _awakeningModeDisplayed = false;
    _controller.ShowPossibleOutcomesPanel(false);
    _controller.ShowPowerUpNoticeButton(false);
    _controller.ShowAwakeningNoticeButton(false);
    _controller.SetUIAltMode(true);
    const auto& combos = _craftStatus->MergeData->CardsComboAvailable;
    _controller.ShowOdds(false);
    if (!combos || combos->empty()) {
        _controller.SetCardComboMode(false);
    } else {
        _controller.SetCardComboMode(true);
        // A new source for each batch, so that an earlier batch still being mapped or painted
        // stops instead of adding its cards to this one.
        _showingComboTokenSource = CancellationTokenSourceExtensions::Renew(_showingComboTokenSource);
        ShowComboCardsAvailables(_showingComboTokenSource->Token()).Forget();
    }
    _controller.EnableRetry(true);
}

void CraftManager::DisplayDefaultMode() {
    _controller.EnableRetry(false);
    _controller.ShowPossibleOutcomesPanel(false);
    _awakeningModeDisplayed = false;
}

void CraftManager::ShowValidationButton(const DTO::TcgApi::FCardCraftPriceData& price) {
    // Neither amount: nothing can be paid, so there is no button to press.
    if (!price.CurrencyAmount && !price.StoneAmount) {
        _controller.HideValidationButton();
        return;
    }
    // A price the player cannot afford is still handed on, together with HasEnoughCurrencies,
    // instead of being hidden here.
    _controller.ShowValidationButton(price.CurrencyAmount, price.Currency, price.StoneAmount, price.StoneType,
                                     price.HasEnoughCurrencies);
}

// Works in two stages. What the card itself knows is shown at once, with no gain and no price; the
// status fetched at the end then lets UpdateUIStatus choose the mode. OnCardMint calls it too, to
// run both stages again for the same card.
void CraftManager::OnCardModelChange(const CardPtr& card) {
    if (!card)
        return;
    _cardModel = card;
    // Selection starts at the card's own rank, so no purchase is preselected: the power-up test
    // requires a selected rank above it.
    _currentSelectedRank = card->Rank;
    // Keeps a slow paint of the previous card from landing on top of this one.
    _cardDisplayingTokenSource = CancellationTokenSourceExtensions::Renew(_cardDisplayingTokenSource);
    PaintAsync(card, _controller.CardDisplayer(), _cardDisplayingTokenSource->Token()).Forget();
    _controller.UpdateCardRankWidgets(card->Rank, _currentSelectedRank, true);
    _controller.SetWheelFacingRank(_currentSelectedRank, true);
    _controller.SetCardTitle(card->Name.value_or(""));
    _controller.SetCardDescription(card->Title.value_or(""));
    const auto setCardsMaxCount = _products.CurrentSetCardsMaxCount();
    // Card 12 in a set of 150 reads "12/150"; without a known set size the field is left empty.
    _controller.SetCardId(setCardsMaxCount ? std::to_string(card->Id) + "/" + std::to_string(*setCardsMaxCount)
                                           : std::string());
    _controller.SetCurrentRankText(CurrentRankText(_currentSelectedRank));
    _controller.HideValidationButton();
    _controller.SetPowerGain(0);
    FetchAndUpdateCraftStatusAsync(card, _lifeToken->Token()).Forget();
}

// The card and the token are taken by value so that they live in the coroutine frame across the
// awaits. A failed request is logged and leaves the earlier status and view as they were.
Task<> CraftManager::FetchAndUpdateCraftStatusAsync(CardPtr card, CancellationToken token) {
    auto response = co_await _craftNet.GetCraftStatusAsync(card->Uuid.value_or(""), token);
    if (!response.IsSuccess()) {
        _log.Error("Error : cannot fetch craft status");
        co_return;
    }
    _craftStatus = *response.Data();
    // The odds have to be ready before UpdateUIStatus runs, because DisplayAwakeningMode starts
    // its cycle only if the list has entries.
    if (_craftStatus->AwakeningData)
        co_await BuildAwakeningOdds();
    // BuildAwakeningOdds does not watch this token, so a cancellation during it shows up here,
    // before the view is touched.
    if (token.IsCancellationRequested())
        co_return;
    UpdateUIStatus();
}

void CraftManager::OnNumberClick(int number) {
    // A click on the rank already selected does nothing, with one exception: on 5 in alt mode it
    // leaves awakening and goes back to the power-up view for rank 5.
    if (number == _currentSelectedRank && !(number == 5 && _altModeSelected))
        return;
    _currentSelectedRank = number;
    _altModeSelected = false;
    _controller.SetWheelFacingRank(number, false);
    UpdateUIStatus();
}

// Same as a click on a number, but the drag has already turned the wheel, so it is not moved again
// here.
void CraftManager::OnNumberChangedByDrag(int number) {
    if (number == _currentSelectedRank)
        return;
    _currentSelectedRank = number;
    _altModeSelected = false;
    UpdateUIStatus();
}

// Follows the wheel with sound and widgets. The selected rank and the mode stay as they are; those
// change through the click and drag handlers.
void CraftManager::OnFacingRankChange(int rank) {
    const CardPtr item = _itemDetails.CurrentItemRx().Value();
    if (!item)
        return;
    _audio.PlaySound(ClickSoundOf(rank));
    _controller.UpdateCardRankWidgets(item->Rank, rank, false);
}

// Sets the flag that makes UpdateUIStatus skip power-up even when ranks are still on offer.
// Ignored while the odds cycle is already on display.
void CraftManager::OnAltButtonClick() {
    if (_awakeningModeDisplayed)
        return;
    _audio.PlaySound(AudioCraftSounds::sfx_craft_power_up_alt);
    _altModeSelected = true;
    _controller.SetWheelFacingRank(5, false);
    UpdateUIStatus();
}

void CraftManager::OnValidationButtonClick() {
    // A second click would send a second paid request.
    if (_flowRunning)
        return;
    const CardPtr item = _itemDetails.CurrentItemRx().Value();
    if (!item)
        return;
    // Mirrors the choice made in UpdateUIStatus, so a click acts on the mode being shown. A rank 2
    // card with 4 selected and alt off is powered up; with alt on it is awakened, provided the
    // status has AwakeningData.
    if (!_altModeSelected && HasRanksToTarget(_craftStatus) && item->Rank < _currentSelectedRank) {
        PowerUpAsync(_lifeToken->Token()).Forget();
    } else if (_craftStatus && _craftStatus->AwakeningData) {
        AwakenToAltAsync(_lifeToken->Token()).Forget();
    }
}

Task<> CraftManager::PowerUpAsync(CancellationToken token) {
    FlowGuard running(_flowRunning, LifetimeOf(*this));
    const CardPtr item = _itemDetails.CurrentItemRx().Value();
    _audio.PlaySound(PowerUpSoundOf(_currentSelectedRank));
    ShowSpinner(true);
    try {
        // The preview has put the future power on the card. Painting the item again and showing
        // its present power gives the animation the old value to start from.
        co_await PaintAsync(item, _controller.CardDisplayer(), token);
        ShowPower(_controller.CardDisplayer(), item->CurrentPower);
        auto response = co_await _craftNet.PowerUpAsync(item->Uuid.value_or(""), _currentSelectedRank, token);
        // An answer that says it did not succeed changed nothing on the server.
        const bool poweredUp = response.IsSuccess() && response.Data() && response.Data()->Success;
        if (poweredUp && !token.IsCancellationRequested()) {
            if (_cardModel)
                _cardModel->Rank = _currentSelectedRank;
            co_await HandlePowerUpSuccess(item, token);
        }
    } catch (const OperationCanceledException&) {
    }
    // The token lives in the coroutine frame, so it can be checked even after the manager has
    // gone; the spinner is reached through the manager and is then left alone.
    if (!token.IsCancellationRequested())
        ShowSpinner(false);
}

Task<> CraftManager::HandlePowerUpSuccess(CardPtr item, CancellationToken token) {
    // Refreshes the user's data alongside the animation, without holding it up.
    _user.RefreshAsync(token).Forget();
    const auto* found = _craftStatus ? EntryOfRank(*_craftStatus, _currentSelectedRank) : nullptr;
    // The purchase has gone through, but without an entry the new power is unknown. The animation
    // is skipped and the server is asked for the resulting state.
    if (!found) {
        _log.Error("Power-up to rank " + std::to_string(_currentSelectedRank) +
                   " succeeded without a price entry for it");
        ShowSpinner(false);
        co_await FetchAndUpdateCraftStatusAsync(item, token);
        co_return;
    }
    // A copy, because found points into _craftStatus, which a fetch started by a card change can
    // replace during the animation.
    const auto entry = *found;
    // Has to be read before the item is overwritten just below; the animation needs both ends, say
    // 100 and 130.
    const int oldPower = item->CurrentPower;
    const int newPower = entry.Gain ? entry.Gain->NewNominalPower : item->CurrentPower;
    item->Rank = entry.Rank;
    item->CurrentPower = newPower;
    _controller.UpdateCardRankWidgets(item->Rank, _currentSelectedRank, true);
    _controller.SetCurrentRankText(CurrentRankText(_currentSelectedRank));
    _controller.HideValidationButton();
    ShowSpinner(false);
    // The background loop pauses for the animation, which has its own sound, and resumes
    // afterwards.
    _craft.SetCraftSfxLoopPlaying(false);
    _audio.PlaySound(AudioCraftSounds::sfx_craft_power_up_animation);
    co_await _powerUpAnimation.RunAnimation(oldPower, newPower, token);
    _craft.SetCraftSfxLoopPlaying(true);
    // Comes after the item has its new rank and power, so listeners given this item read the
    // updated values.
    _craft.NotifyCardPowerUp(item);
    _products.RefreshCards();
    // The ranks and prices in _craftStatus still describe the old rank. This fetch replaces them
    // and redraws the mode through UpdateUIStatus.
    co_await FetchAndUpdateCraftStatusAsync(item, token);
}

// Flattens the outcomes and their grades into one list for the cycle: two cards with 3 and 2
// grades give 5 entries. The list is cleared first, so data without OutcomeOdds leaves it empty
// and no cycle starts.
Task<> CraftManager::BuildAwakeningOdds() {
    _awakeningCardOdds.clear();
    const auto& data = *_craftStatus->AwakeningData;
    if (!data.OutcomeOdds)
        co_return;
    // Copied because the mapping below suspends, and _craftStatus may be replaced meanwhile. The
    // pointers in kept refer to this local copy, so it must stay unchanged until the loop has
    // finished.
    const auto outcomes = *data.OutcomeOdds;
    const auto byGrade = data.PowerUpByGrade;
    std::vector<DTO::TcgApi::FGqlCard> records;
    std::vector<const DTO::TcgApi::FCardCraftDataOdds*> kept;
    for (const auto& outcome : outcomes) {
        // An outcome without its card cannot be shown; it is dropped with its grades.
        if (!outcome.Card)
            continue;
        records.push_back(*outcome.Card);
    }
    // Applies the same filter in the same order as the loop above, so that models[i] belongs to
    // kept[i].
    for (const auto& outcome : outcomes) {
        if (outcome.Card)
            kept.push_back(&outcome);
    }
    // A default token that nobody cancels: the mapping runs to its end, and the caller checks its
    // own token afterwards.
    const CancellationToken uncancelled;
    const auto models = co_await _netCards.MapListAsync(std::move(records), 10, uncancelled);
    std::vector<AwakeningOdd> built;
    for (size_t i = 0; i < kept.size() && i < models.size(); ++i) {
        if (!models[i] || !kept[i]->GradeOdds)
            continue;
        for (const auto& grade : *kept[i]->GradeOdds) {
            // Entries of the same outcome share one model pointer. The grade is therefore kept in
            // the entry and written to the model just before display.
            built.push_back(
                AwakeningOdd{models[i], grade.Odd, grade.Grade, PowerGainOf(byGrade, grade.Grade)});
        }
    }
    // Reversed, the cycle begins with the last grade of the last outcome.
    std::reverse(built.begin(), built.end());
    // The finished list is moved in at once, so a cycle running in the meantime sees an empty list
    // or a complete one, not a half-built one.
    _awakeningCardOdds = std::move(built);
}

Task<> CraftManager::AwakeningDisplayGradesAsync(CancellationToken token) {
    _currentAwakeningOddIndex = 0;
    // From here on DisplayAwakeningMode leaves the cycle alone. The other display modes clear the
    // flag again.
    _awakeningModeDisplayed = true;
    try {
        while (!token.IsCancellationRequested()) {
            // Checked on every round, since a new status fetch clears the list while the cycle is
            // suspended; it also keeps the modulo below from dividing by zero.
            if (_awakeningCardOdds.empty())
                co_return;
            // The index keeps growing and the modulo wraps it: with 5 entries, index 7 shows entry
            // 2. The entry is copied because the list can be replaced while it is on screen.
            const auto odd = _awakeningCardOdds[static_cast<size_t>(_currentAwakeningOddIndex) %
                                                _awakeningCardOdds.size()];
            co_await AwakeningDisplayOneOdd(odd, token);
            if (!token.IsCancellationRequested())
                ++_currentAwakeningOddIndex;
        }
    } catch (const OperationCanceledException&) {
    }
}

// Shows one outcome as a cross-fade. It is painted on the second displayer while that is
// transparent, faded in over the first, then painted on the first as well so that the second can
// be hidden unnoticed for the next round.
Task<> CraftManager::AwakeningDisplayOneOdd(AwakeningOdd odd, CancellationToken token) {
    if (CanvasGroup* group = _controller.SecondCardDisplayerCanvasGroup())
        group->SetAlpha(0.0f);
    const CardPtr card = odd.Model;
    const CardPtr item = _itemDetails.CurrentItemRx().Value();
    // The model is shared between the grades of an outcome, so grade and runes are set anew each
    // time. S gets a list with one default rune, the other grades an empty list.
    card->Grade = odd.Grade;
    card->Runes =
        std::make_shared<std::vector<Services::Cards::RuneModel>>(odd.Grade == CardGrade::S ? 1 : 0);
    // The outcome card takes over the blockchain state and Web3 description of the card being
    // awakened.
    if (item) {
        card->BlockchainState = item->BlockchainState;
        card->Web3Description = item->Web3Description;
    }
    _controller.SetOddInfos(_cardExtras.GetGradeIconSprite(card->Rarity, odd.Grade),
                            Utils::StringUtils::GetGradeString(odd.Grade), odd.PowerGain, odd.Odd);
    _controller.SetFactionIcon(_seasonExtras.GetSeasonSprite(card->Season, card->Set));
    _controller.ShowOdds(true);
    co_await PaintAsync(card, _controller.SecondDisplayer(), token, false, true);
    // The gain is not part of the model's CurrentPower, so it is added on the displayer after each
    // paint: 120 with a gain of 15 shows 135.
    ShowPower(_controller.SecondDisplayer(), card->CurrentPower + odd.PowerGain);
    co_await SetCardFading(true, token);
    // The last argument waits for the art. Hiding the second displayer before the first has its
    // new picture would let the previous outcome show through.
    co_await PaintAsync(card, _controller.CardDisplayer(), token, false, true, true);
    co_await NextFrame();
    ShowPower(_controller.CardDisplayer(), card->CurrentPower + odd.PowerGain);
    if (CanvasGroup* group = _controller.SecondCardDisplayerCanvasGroup())
        group->SetAlpha(0.0f);
    // Holds the outcome for two seconds; a cancellation ends the wait and, with it, the cycle.
    co_await Delay(2.0, token);
}

Task<> CraftManager::SetCardFading(bool visible, CancellationToken token) {
    // A handle captured by value, since the canvas group can be destroyed while the fade is
    // running; the step then does nothing.
    Handle<CanvasGroup> group(_controller.SecondCardDisplayerCanvasGroup());
    Utils::Interpolation::Progress step1 = [group, visible](float t) {
        if (CanvasGroup* target = group.Get())
            target->SetAlpha(std::clamp(visible ? t : 1.0f - t, 0.0f, 1.0f));
    };
    co_await Utils::Interpolation::Async(std::move(step1), 0.0f, 1.0f, 0.5f,
                                         Utils::Easing::EasingFunction::EaseInOutQuad, token);
}

Task<> CraftManager::ShowComboCardsAvailables(CancellationToken token) {
    _controller.ClearComboCards();
    // The cleared cards' clicks go with them.
    _comboSubscriptions.Clear();
    // Copied before the await, because a new status may replace _craftStatus while the cards are
    // being mapped.
    const auto records = *_craftStatus->MergeData->CardsComboAvailable;
    const CancellationToken uncancelled;
    const auto models = co_await _netCards.MapListAsync(records, 10, uncancelled);
    // The mapping ignores this token, so a batch replaced in the meantime is dropped here, before
    // it adds cards to the view.
    if (token.IsCancellationRequested())
        co_return;
    std::set<int> seen;
    for (const CardPtr& model : models) {
        // One view per Id: models with Ids 7, 7 and 9 give two cards. Null models are skipped
        // before they reach the set.
        if (!model || !seen.insert(model->Id).second)
            continue;
        Services::Cards::NewCardUIDisplayer* view = _controller.AddComboCard();
        if (!view)
            continue;
        view->GetGameObject().SetActive(true);
        // Each view gets its own copy, and the click handler holds that same copy, so the merge
        // opens with the card that was painted.
        const CardPtr clone = Services::Cards::CardModelUtils::Clone(model);
        // Not awaited, so a card that is slow to paint does not delay the ones after it.
        PaintAsync(clone, view, token, false, false).Forget();
        if (UI::Clickable* clickable = view->Clickable()) {
            _comboSubscriptions.Add(clickable->ObservableClickEvent().Subscribe(
                [this, clone](const Unit&) { OnComboCardClick(clone); }));
        }
    }
}

void CraftManager::OnComboCardClick(const CardPtr& card) {
    _audio.PlaySound(AudioUiSounds::sfx_ui_click_open_card);
    _cardStack.CloseCardStack();
    _merge.OpenMergeAsTransition(card, card->BlockchainState == BlockchainState::MINTED, card->IsFoil);
    // The craft view gives way to the merge, so its background loop stops; OnRetry does the same
    // when it opens the card stack.
    _craft.SetCraftSfxLoopPlaying(false);
}

void CraftManager::OnRetry() {
    const CardPtr item = _itemDetails.CurrentItemRx().Value();
    if (!item)
        return;
    // The stack is opened for the design before this one, derived from the item's IAN; a missing
    // IAN is passed as empty text.
    const auto previous = Services::Craft::PreviousDesignIan(item->IAN.value_or(""));
    // A malformed IAN has been logged; the stack of a design that does not exist cannot open.
    if (!previous)
        return;
    _audio.PlaySound(AudioUiSounds::sfx_ui_click_select_option);
    _cardStack.OpenCardStack(*previous, item->Count, item->Advancement == CardAdvancement::STANDARD, true,
                             true, true, true);
    _craft.SetCraftSfxLoopPlaying(false);
}

void CraftManager::OnCardMint(const Services::Blockchain::MintInfoModel& info) {
    const CardPtr item = _itemDetails.CurrentItemRx().Value();
    // Mint events can concern any card, so those for a card other than the one on screen are
    // ignored.
    if (!item || item->Uuid.value_or("") != info.CardUuid)
        return;
    // Set before the reload, because the status fetch it starts ends in UpdateUIStatus, where
    // CanCraftCard reads this flag.
    item->IsCraftable = true;
    OnCardModelChange(item);
}

// The single path from this class to the display service, which keeps the fixed arguments the same
// for all its paints. Callers vary the foil, the greyscale and whether to wait for the art.
Task<> CraftManager::PaintAsync(CardPtr card, Services::Cards::NewCardUIDisplayer* displayer,
                                CancellationToken token, std::optional<bool> foil,
                                std::optional<bool> greyscale, bool awaitArt) {
    co_await _displayCards.DisplayCardAsync(card, displayer, true, token, foil, greyscale, std::nullopt, true,
                                            awaitArt);
}

void CraftManager::ShowPower(Services::Cards::NewCardUIDisplayer* displayer, int power) {
    if (displayer)
        displayer->SetPower(power);
}

void CraftManager::ShowSpinner(bool shown) {
    if (GameObject* spinner = _controller.SpinnerSceneObject())
        spinner->SetActive(shown);
}

// ---- awakening ----

Task<> CraftManager::AwakenToAltAsync(CancellationToken token) {
    FlowGuard running(_flowRunning, LifetimeOf(*this));
    _audio.PlaySound(AudioCraftSounds::sfx_craft_click_awake);
    ShowSpinner(true);
    const CardPtr originalModel = _itemDetails.CurrentItemRx().Value();
    // Stops the odds cycle before the original card is painted; otherwise the next outcome would
    // be drawn over it.
    PrepareAwakeningUI();
    try {
        co_await PaintAsync(originalModel, _controller.CardDisplayer(), token);
        // Taken before the request, as the base from which the reward screen's gain is computed.
        const int previousPower = originalModel->CurrentPower;
        auto response = co_await _craftNet.AwakenToAltAsync(originalModel->Uuid.value_or(""), token);
        if (response.IsSuccess() && !token.IsCancellationRequested()) {
            co_await HandleAwakeningSuccess(*response.Data(), originalModel, previousPower, token);
        }
    } catch (const OperationCanceledException&) {
    }
    // Every end after the bars were hidden shows them again, or the player is left without a quit.
    if (_layoutHidden && !token.IsCancellationRequested())
        RestoreLayoutHeaders();
    if (!token.IsCancellationRequested())
        ShowSpinner(false);
}

// The cycle may be stopped in the middle of a fade, so both alphas are put back explicitly: first
// displayer visible, second hidden.
void CraftManager::PrepareAwakeningUI() {
    _awakeningOddCycleTokenSource = CancellationTokenSourceExtensions::Renew(_awakeningOddCycleTokenSource);
    if (CanvasGroup* group = _controller.CardDisplayerCanvasGroup())
        group->SetAlpha(1.0f);
    if (CanvasGroup* group = _controller.SecondCardDisplayerCanvasGroup())
        group->SetAlpha(0.0f);
    _controller.ShowPossibleOutcomesPanel(false);
}

// Runs the steps after a successful request in order: rewards, burn, new card, presentation. It
// may return early with the bars still hidden; AwakenToAltAsync then restores them, guided by
// _layoutHidden.
Task<> CraftManager::HandleAwakeningSuccess(DTO::TcgApi::FCraftAwakenToAltResult awakeningData,
                                            CardPtr originalModel, int previousPower,
                                            CancellationToken token) {
    HideLayoutHeaders();
    auto additionalRewards = co_await FetchAdditionalRewards(awakeningData.RewardUuid, token);
    const bool burnt = co_await WaitForBlockchainBurn(awakeningData.BurnRequest, originalModel, token);
    // Without a completed burn the new card is not presented, and the rewards already fetched are
    // dropped.
    if (!burnt || token.IsCancellationRequested())
        co_return;
    _user.RefreshAsync(token).Forget();
    const CardPtr newModel = co_await FetchNewCard(awakeningData.NewCardUuid.value_or(""), token);
    if (!newModel || token.IsCancellationRequested())
        co_return;
    co_await CompleteAwakeningProcess(originalModel, newModel, previousPower, std::move(additionalRewards),
                                      token);
}

void CraftManager::HideLayoutHeaders() {
    _layoutHidden = true;
    _layout.ShowHeader(nullptr);
    _layout.ShowFooter(nullptr);
}

// Extra rewards are optional. A missing or empty uuid and a failed request all give nullopt, and
// the awakening goes on without them.
Task<std::optional<std::vector<DTO::TcgApi::FGrantedReward>>> CraftManager::FetchAdditionalRewards(
    std::optional<std::string> rewardUuid, CancellationToken token) {
    if (!rewardUuid || rewardUuid->empty())
        co_return std::nullopt;
    auto response = co_await _craftNet.GetRewardsAsync(*rewardUuid, token);
    if (!response.IsSuccess())
        co_return std::nullopt;
    co_return *response.Data();
}

// True means the awakening may proceed. That includes the cases with nothing to wait for: no burn
// request, or a card that is NOT_MINTABLE.
Task<bool> CraftManager::WaitForBlockchainBurn(std::optional<DTO::TcgApi::FBcBurnRequest> burnRequest,
                                               CardPtr model, CancellationToken token) {
    if (!burnRequest || model->BlockchainState == BlockchainState::NOT_MINTABLE)
        co_return true;
    // Loaded on the first wait and kept for the rest of the process, so later changes to the
    // limits are not picked up.
    static const Services::Blockchain::BurnRequestWait::Limits limits =
        Services::Blockchain::BurnRequestWait::LoadLimits();
    const auto outcome = co_await Services::Blockchain::BurnRequestWait::WaitAsync(
        _blockchain, burnRequest->Uuid.value_or(""), limits, token);
    if (outcome == Services::Blockchain::BurnRequestWait::Outcome::GaveUp) {
        _log.Error("The burn of " + model->ToString() + " did not complete; the awakening is not shown");
    }
    // Every outcome other than Completed stops the presentation, though just GaveUp is logged.
    co_return outcome == Services::Blockchain::BurnRequestWait::Outcome::Completed;
}

// Null when the lookup fails; HandleAwakeningSuccess then ends without presenting anything.
Task<CraftManager::CardPtr> CraftManager::FetchNewCard(std::string cardUuid, CancellationToken token) {
    auto response = co_await _collectionNet.GetCardFindByUuidAsync(std::move(cardUuid), token);
    if (!response.IsSuccess())
        co_return nullptr;
    co_return co_await _netCards.MapAsync(*response.Data(), token);
}

Task<> CraftManager::CompleteAwakeningProcess(
    CardPtr originalModel, CardPtr newModel, int previousPower,
    std::optional<std::vector<DTO::TcgApi::FGrantedReward>> additionalRewards, CancellationToken token) {
    // The reward display gets its content before the animation starts, while its intro waits for
    // FinalizeAwakening. The gain compares the two cards: a new power of 150 against a previous
    // 120 gives 30. Missing extra rewards become an empty list.
    _craftReward.DisplayRewards(_altModeSelected ? CraftRewardSource::PowerUpAndAwakening
                                                 : CraftRewardSource::Awakening,
                                {newModel}, newModel->CurrentPower - previousPower, true,
                                CraftRewardBgBgType::Orange,
                                std::move(additionalRewards).value_or(ICraftRewardDisplay::Rewards{}));
    co_await _acknowledge.CardAcknowledgeCardAsync(newModel->Uuid.value_or(""), token);
    co_await PlayAwakeningAnimation(originalModel->CurrentPower, newModel->CurrentPower, token);
    if (token.IsCancellationRequested())
        co_return;
    co_await FinalizeAwakening(newModel, originalModel, token);
}

// Clears whatever the last run left before starting, and hides the spinner that has been up since
// the click. The background loop is off for the length of the animation.
Task<> CraftManager::PlayAwakeningAnimation(int oldPower, int newPower, CancellationToken token) {
    _awakeningAnimation.ClearAnimation();
    ShowSpinner(false);
    _craft.SetCraftSfxLoopPlaying(false);
    _audio.PlaySound(AudioCraftSounds::sfx_craft_awake_animation);
    co_await _awakeningAnimation.RunAnimation(oldPower, newPower, token);
    _craft.SetCraftSfxLoopPlaying(true);
}

// Hands over to the reward screen, waits until it has closed, then brings the craft view back with
// the new card. The canvas stays hidden throughout both waits.
Task<> CraftManager::FinalizeAwakening(CardPtr newModel, CardPtr originalModel, CancellationToken token) {
    _craftReward.DisplayIntro();
    _controller.SetCanvasVisible(false);
    const std::string scene(CRAFT_REWARD_SCENE);
    // The engine and the scene are looked up on every poll instead of being held, as either may be
    // absent at that moment; absent counts as not loaded.
    auto sceneLoaded = [scene] {
        Engine* engine = Engine::TryCurrent();
        const Platform::Scene* found = engine ? engine->Scenes().GetSceneByName(scene) : nullptr;
        return found && found->IsLoaded();
    };
    auto shown = [this, scene] { return _navigation.GetActiveTransitionScenes().contains(scene); };
    // First the load, or the add's failure (the navigation then no longer holds it), then the reward's
    // close: its removal through the navigation, not the unload of its scene, which a fresh copy of the
    // screen may replace.
    std::function<bool()> loadedOrRefused = [sceneLoaded, shown] { return sceneLoaded() || !shown(); };
    // The token ends the waits with the manager: their predicates run on the loop, not in this frame.
    co_await WaitUntil(std::move(loadedOrRefused), token);
    std::function<bool()> stillShown = shown;
    co_await WaitWhile(std::move(stillShown), token);
    _awakeningAnimation.ClearAnimation();
    _awakeningAnimation.CloseDoorAnimation(token).Forget();
    _controller.SetCanvasVisible(true);
    // The view is current again before anyone is told: status first, then the new card takes the
    // old one's place in the item details, then the listeners and the product list follow. The
    // bars return last.
    co_await FetchAndUpdateCraftStatusAsync(newModel, token);
    _itemDetails.RefreshItem(newModel);
    _craft.NotifyCardAwakening(originalModel, newModel);
    _products.RefreshCards();
    RestoreLayoutHeaders();
}

void CraftManager::RestoreLayoutHeaders() {
    // Cleared so that the check at the end of AwakenToAltAsync does not restore the bars a second
    // time.
    _layoutHidden = false;
    _layout.ShowHeader(_headerLayout);
    _layout.ShowFooter(_footerLayout);
}

}  // namespace VMR::Core::Scenes::Main::Craft
