/*
 * Keeps the page in step with the current item held by the details service. Each change of that
 * item runs DisplayCard, which redraws the whole view; mint and awakening events feed a new card
 * back through RefreshItem, while locks and power-ups edit the current card in place. Initialize
 * wires the events and Dispose cuts them, with the life token cancelling the work still running in
 * between. One layout click action is active at a time, and NavToView swaps it along with the
 * visible view.
 */
#include "collection/pages/item/ItemDetailsManager.h"

#include <algorithm>
#include <cctype>

#include "assets/GlobalCardExtrasService.h"
#include "assets/libraries/IconLibrary.h"
#include "assets/libraries/SeasonExtrasService.h"
#include "cards/CardModel.h"
#include "cards/CardModelUtils.h"
#include "cards/DisplayCardsService.h"
#include "cards/LockCardService.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/display/RunesDisplayerUI.h"
#include "collection/pages/ItemDetailsService.h"
#include "collection/pages/NewCollectionSetModel.h"
#include "collection/pages/RuneTooltip.h"
#include "collection/pages/item/ConvertItemManager.h"
#include "collection/pages/item/ItemDetailsRules.h"
#include "collection/pages/item/ItemDetailsUIController.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "collection/shell/filters/FilterShortcutPreset.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "contracts/helpers/StringUtils.h"
#include "craft/AwakeCardInfo.h"
#include "craft/CraftController.h"
#include "craft/CraftService.h"
#include "net/SystemInfoService.h"
#include "overlays/audio/AudioMiscSounds.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutHeaderModel.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/webview/WebViewService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/loop/Clock.h"
#include "platform/ui/Text.h"
#include "shell/localization/LocalizationService.h"
#include "ui/widgets/Tooltip.h"
#include "utils/URLUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/json/Json.h"
#include "utils/logging/Log.h"
#include "wallet/MintCardService.h"
#include "wallet/MintInfoModel.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails {

using namespace Platform;
using Sources = Utils::Extensions::CancellationTokenSourceExtensions;
using DTO::TcgCommon::BlockchainState;
using Services::Addressables::IconType;
namespace Rules = ItemDetailsRules;

namespace ItemDetailsManagerParts {

// The lambda takes unsigned char because std::toupper is undefined for negative values other than
// EOF, and a plain char may be negative for bytes above 127.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace ItemDetailsManagerParts

using ItemDetailsManagerParts::Upper;

// The references are kept, not owned, so the services and views must outlive the manager. The two
// art libraries are looked up with TryResolve and may stay null, which is why they are pointers
// and are absent from the Inject list.
ItemDetailsManager::ItemDetailsManager(ItemDetailsUIController& view, ConvertItemManager& convert, Craft::Scene::CraftController& craftView,
                                       ItemDetailsService& details, NewCollectionNavigationService& navigation, NewCollectionProductsService& products,
                                       Filters::NewCollectionFiltersService& filters, Services::Layout::LayoutService& layout,
                                       Services::Localization::LocalizationService& localization, Services::Audio::AudioService& audio,
                                       Services::Cards::LockCardService& lock, Services::Blockchain::MintCardService& mint,
                                       Services::Craft::CraftService& craft, Services::WebView::WebViewService& webView,
                                       Services::Cards::DisplayCardsService& display, Services::Addressables::GlobalCardExtrasService& extras,
                                       Services::SystemInfo::SystemInfoService& systemInfo, DiContainer& container)
    : _view(view),
      _convert(convert),
      _craftView(craftView),
      _details(details),
      _navigation(navigation),
      _products(products),
      _filters(filters),
      _layout(layout),
      _localization(localization),
      _audio(audio),
      _lock(lock),
      _mint(mint),
      _craft(craft),
      _webView(webView),
      _display(display),
      _extras(extras),
      _systemInfo(systemInfo),
      _icons(container.TryResolve<Services::Addressables::IconLibrary>()),
      _seasons(container.TryResolve<Services::Addressables::SeasonExtrasService>()) {}

// After an earlier Dispose the token is already null, so this second call skips the cancellation
// and the sound stop.
ItemDetailsManager::~ItemDetailsManager() {
    Dispose();
}

void ItemDetailsManager::Initialize() {
    using enum Services::Layout::LayoutHeaderCurrency;
    using Header = Services::Layout::LayoutHeaderModel;
    const std::string title = _localization.Get(TITLE_KEY);
    // The two header models are shared by several states each: the off-chain one shows four
    // currencies, the on-chain one leaves out Rir and StaticStones. FROZEN and PHYSICAL use the
    // off-chain header, although DisplayBlockchainState shows numbering for them.
    const auto offChain = std::make_shared<const Header>(title, Header::Currencies{Rir, StaticStones, EternalStones, Vudoru});
    const auto onChain = std::make_shared<const Header>(title, Header::Currencies{EternalStones, Vudoru});
    for (auto state : {BlockchainState::MINTABLE, BlockchainState::NOT_MINTABLE, BlockchainState::FROZEN, BlockchainState::PHYSICAL})
        _headers[state] = offChain;
    for (auto state : {BlockchainState::MINTED, BlockchainState::PENDING_MINT}) _headers[state] = onChain;
    // Created before the subscriptions, since their handlers read it: OnToggleLock does nothing
    // without it, and DisplayCard would fall back to a default token that Dispose cannot cancel.
    _lifeToken = std::make_unique<CancellationTokenSource>();

    _subscriptions.Add(_view.ConvertEvent().Subscribe([this](const Unit&) {
        if (auto card = Current()) _convert.Open(card);
    }));
    _subscriptions.Add(_view.ToggleLockEvent().Subscribe([this](const Unit&) { OnToggleLock(); }));
    _subscriptions.Add(_view.MarketEvent().Subscribe([this](const Unit&) { OnMarket(); }));
    _subscriptions.Add(_view.ShredEvent().Subscribe([this](const Unit&) { OnShred(); }));
    _subscriptions.Add(_view.CraftBtnClickEvent().Subscribe([this](const Unit&) { NavToView(ItemDetailsView::Craft); }));
    // NavToView returns early for CardDetails, before the check that raises this popup, so hiding
    // it afterwards is final.
    _subscriptions.Add(_view.PendingMintPopupCancelButtonClickEvent().Subscribe([this](const Unit&) {
        NavToView(ItemDetailsView::CardDetails);
        _view.ShowPendingMintPopup(false);
    }));
    _subscriptions.Add(_details.CurrentItemRx().Subscribe([this](const CardPtr& card) { DisplayCard(card); }));
    _subscriptions.Add(_details.CanceledShredCardEvent().Subscribe([this](const Unit&) { ShowQuitFooter(); }));
    _subscriptions.Add(_mint.MintEvent().Subscribe([this](const Services::Blockchain::MintInfoModel& mint) { OnMint(mint); }));
    _subscriptions.Add(_lock.LockEvent().Subscribe([this](const std::string& uuid) { OnLockEvent(uuid, true); }));
    _subscriptions.Add(_lock.UnlockEvent().Subscribe([this](const std::string& uuid) { OnLockEvent(uuid, false); }));
    // Copies just the power and the rank into the current card, so its other fields, such as the
    // lock, keep their values. Updates for other cards are ignored, and the redraw is called
    // directly because the current item itself has not been replaced.
    _subscriptions.Add(_craft.PowerUpCardEvent().Subscribe([this](const CardPtr& updated) {
        const auto card = Current();
        if (!card || !updated || updated->Uuid != card->Uuid) return;
        card->CurrentPower = updated->CurrentPower;
        card->Rank = updated->Rank;
        DisplayCard(card);
    }));
    // Awakening destroys one card and creates another. When the destroyed one is on display, the
    // page moves on to the created one through RefreshItem. IsValid is tested first because
    // destroyedCard is dereferenced right after it.
    _subscriptions.Add(_craft.AwakeCardEvent().Subscribe([this](const Services::Craft::AwakeCardInfo& info) {
        const auto card = Current();
        if (!card || !info.IsValid() || info.destroyedCard->Uuid != card->Uuid) return;
        _details.RefreshItem(info.createdCard);
    }));
    ShowQuitFooter();
    SetNavAction([this] { _details.Close(); });
    _filters.ShowFilterShortcut(Filters::FilterShortcutPreset::NONE);
    // Stays after SetNavAction above: NavToView replaces the click action with one that returns to
    // the details. In the reverse order, a click in the craft view would close the page instead.
    if (_details.ConsumeForceOpenOnCraftTab()) NavToView(ItemDetailsView::Craft);
}

// Subscriptions go first, so no event handler starts new work while the token is being cancelled.
// The token doubles as the mark of an initialized manager: the craft sound loop is stopped only
// when there was one, and a repeated call does not stop it again.
void ItemDetailsManager::Dispose() {
    _subscriptions.Dispose();
    if (_lifeToken) {
        Sources::CancelAndDispose(_lifeToken);
        _lifeToken.reset();
        _craft.SetCraftSfxLoopPlaying(false);
    }
    _navSubscription.Dispose();
}

ItemDetailsManager::CardPtr ItemDetailsManager::Current() const { return _details.CurrentItemRx().Value(); }

bool ItemDetailsManager::CardIsCraftable(const Services::Cards::CardModel& card, bool isLocked) { return Rules::CardIsCraftable(card, isLocked); }

// Drops the previous subscription before making the new one; with both alive, a single click would
// run the old and the new action. The click type is ignored, so every layout click leads to the
// same action.
void ItemDetailsManager::SetNavAction(std::function<void()> action) {
    _navSubscription.Dispose();
    _navSubscription = _layout.ClickEvent().Subscribe([action = std::move(action)](const Services::Layout::LayoutClickType&) { action(); });
}

// Passes a model built from nullopt, unlike OnShred, which passes a null model. A cancelled shred
// comes back here to restore this footer.
void ItemDetailsManager::ShowQuitFooter() { _layout.ShowFooter(std::make_shared<Services::Layout::LayoutFooterModel>(std::nullopt)); }

// Redraws everything from the card's fields and can be repeated for the same card, as the power-up
// handler does. A null card means there is nothing left to show, so the page navigates back and
// the view is not touched.
void ItemDetailsManager::DisplayCard(const CardPtr& card) {
    if (!card) {
        _navigation.Back();
        return;
    }
    CardBadges::Show(_view, CardBadges::Looks::Of(*card, _extras, _seasons));
    _view.SetCardLocked(card->IsLocked);
    _view.SetRank(card->Rank);
    _view.SetCardName(card->Name ? Upper(*card->Name) : std::string());
    _view.SetCardTitle(card->Title.value_or(""));
    const auto& set = _products.CurrentSet();
    // Card 12 of a set with 150 cards reads "12/150"; without a current set the count is left
    // empty and it reads "12/".
    _view.SetCardNumero(std::to_string(card->Id) + "/" + (set ? std::to_string(set->CardsMaxCount) : std::string()));
    _view.SetCardBlockchainState(card->BlockchainState);
    // A state without an entry in the map keeps the header that is already showing.
    if (const auto header = _headers.find(card->BlockchainState); header != _headers.end()) _layout.ShowHeader(header->second);
    // Hidden first, because DisplayBlockchainState turns the numbering back on only for states
    // other than MINTABLE and NOT_MINTABLE. Without this line, it would stay visible when going
    // from a minted card to a mintable one.
    _view.SetWeb3NumberingVisible(false);
    DisplayBlockchainState(*card);
    // The system infos may be null; shredding then counts as disabled and the button stays off.
    const auto* infos = _systemInfo.GetSystemInfos();
    _view.EnableShredBtn(Rules::ShowsShred(*card, infos && infos->ShredEnabled));
    // Started without waiting for the result, so the rest of the page is filled in at once. The
    // life token lets Dispose cancel the drawing.
    if (auto* displayer = _view.GetParts().CardDisplayer.Get())
        _display.DisplayCardAsync(card, displayer, true, _lifeToken ? _lifeToken->Token() : CancellationToken{}, std::nullopt, std::nullopt,
                                  std::nullopt, true, false)
            .Forget();
    _view.SetCraftLocked(!CardIsCraftable(*card, card->IsLocked));
    DisplayRuneTooltip(*card);
}

// Sets the state's name and icon, the numbering line and the convert button. MINTABLE and
// NOT_MINTABLE share one label and leave early; they are the only states that can offer the
// conversion.
void ItemDetailsManager::DisplayBlockchainState(const Services::Cards::CardModel& card) {
    const auto state = card.BlockchainState;
    // Without the icon library, the view receives a null sprite.
    auto icon = [this](IconType type) { return _icons ? _icons->GetIconSprite(type) : nullptr; };
    if (state == BlockchainState::MINTABLE || state == BlockchainState::NOT_MINTABLE) {
        _view.SetBlockchainStateName(Upper(_localization.Get("cards-template/blockchain-state/non-mintable")));
        _view.SetBlockchainIcon(icon(IconType::Static));
        _view.EnableConvert(Rules::ShowsConvert(card));
        return;
    }
    _view.SetWeb3NumberingVisible(true);
    _view.SetWeb3NumberingIconVisible(false);
    // Numbers start at 1, so 0 or less means none has been given yet, and the line counts down to
    // NumberingDate instead. Numbering 0 gives the countdown, 7 gives "#7".
    if (card.Numbering < 1) {
        const auto now = std::chrono::time_point_cast<Utils::Ticks>(SystemClock::UtcNow());
        _view.SetWeb3NumberingText(Rules::CountdownText(card.NumberingDate, now, _localization.Get("common/time/day-short"),
                                                        _localization.Get("common/time/hour-short")));
    } else {
        _view.SetWeb3NumberingText(Rules::NumberingText(card.Numbering));
    }
    _view.EnableConvert(false);
    if (state == BlockchainState::FROZEN) {
        _view.SetBlockchainStateName(Upper(_localization.Get("cards-template/blockchain-state/frozen")));
        _view.SetBlockchainIcon(icon(IconType::Frozen));
        _view.EnableMarketBtn(false);
    } else if (state == BlockchainState::PHYSICAL) {
        _view.SetBlockchainStateName(Upper(_localization.Get("cards-template/blockchain-state/physical")));
        _view.SetBlockchainIcon(icon(IconType::Physical));
        _view.EnableMarketBtn(true);
    } else {
        // MINTED and PENDING_MINT both end up here, so a card whose mint is still pending already
        // carries the minted label and icon.
        _view.SetBlockchainStateName(Upper(_localization.Get("cards-template/blockchain-state/minted")));
        _view.SetBlockchainIcon(icon(IconType::Eternal));
        _view.EnableMarketBtn(true);
    }
}

void ItemDetailsManager::DisplayRuneTooltip(const Services::Cards::CardModel& card) {
    SetRuneTooltipContent(_localization, _view.GetParts().CardDisplayer.Get(), card);
}

// The details root and the craft container are switched as opposites, so one shows while the other
// is hidden. The click action follows: from the details it closes the page, from another view it
// returns to the details.
void ItemDetailsManager::NavToView(ItemDetailsView view) {
    _currentView = view;
    _view.ShowRoot(view == ItemDetailsView::CardDetails);
    if (auto* container = _craftView.CraftGlobalContainer()) container->SetActive(view == ItemDetailsView::Craft);
    if (view == ItemDetailsView::CardDetails) {
        SetNavAction([this] { _details.Close(); });
        return;
    }
    SetNavAction([this] { NavToView(ItemDetailsView::CardDetails); });
    const auto card = Current();
    if (!card) return;
    // A missing id, an empty one and one made only of spaces or tabs all count as blank, since
    // find_first_not_of returns npos for the last two.
    const bool blankNft = !card->NftID || card->NftID->find_first_not_of(" \t") == std::string::npos;
    // A MINTED card with a blank id is treated like a pending one: the popup comes up over the
    // craft view, and its cancel button leads back to the details.
    if (card->BlockchainState == BlockchainState::PENDING_MINT || (card->BlockchainState == BlockchainState::MINTED && blankNft))
        _view.ShowPendingMintPopup(true);
}

// Flips the lock on the card and the view before the server answers, then leaves ToggleLockAsync
// to confirm or revert it.
void ItemDetailsManager::OnToggleLock() {
    // One request at a time, so a failure can put back a state that is known.
    if (_lockRunning) return;
    const auto card = Current();
    // The token is null before Initialize and after Dispose, when no request may start.
    if (!card || !_lifeToken) return;
    const bool locked = !card->IsLocked;
    card->IsLocked = locked;
    _view.SetCardLocked(locked);
    _view.SetCraftLocked(!CardIsCraftable(*card, locked));
    _audio.PlaySound(locked ? Services::Audio::AudioMiscSounds::sfx_card_lock : Services::Audio::AudioMiscSounds::sfx_card_unlock);
    ToggleLockAsync(card, locked, _lifeToken->Token()).Forget();
}

// The calls' return does not tell whether they succeeded. Success is seen through OnLockEvent,
// which sets _lockConfirmed while the request runs; if the call ends without that event, it is
// taken as failed.
Task<> ItemDetailsManager::ToggleLockAsync(CardPtr card, bool locked, CancellationToken token) {
    _lockRunning = true;
    // Cleared before the call, so the confirmation of an earlier request cannot count for this
    // one.
    _lockConfirmed = false;
    try {
        if (locked)
            co_await _lock.LockCardAsync(card->Uuid.value_or(""), token);
        else
            co_await _lock.UnlockCardAsync(card->Uuid.value_or(""), token);
    } catch (const OperationCanceledException&) {
        // Cancellation leaves the outcome unknown, so the card is not reverted and the view is not
        // touched.
        _lockRunning = false;
        co_return;
    }
    _lockRunning = false;
    // Locking an unlocked card has already set IsLocked to true; without a confirmation it goes
    // back to !true, that is false.
    if (!_lockConfirmed) {
        Utils::Logging::Log::Warning(std::string(locked ? "Lock" : "Unlock") + " of card " + card->Uuid.value_or("") + " failed, reverted", LOG);
        card->IsLocked = !locked;
        // The card object is reverted in any case, but the view only if it still shows this card,
        // as the current item may have changed during the wait.
        if (Current() == card) {
            _view.SetCardLocked(card->IsLocked);
            _view.SetCraftLocked(!CardIsCraftable(*card, card->IsLocked));
        }
    }
    if (Current() == card) _details.RefreshItem(card);
}

// Receives lock events whether or not this page asked for them. One that names another card is
// ignored, and a card without a Uuid matches none.
void ItemDetailsManager::OnLockEvent(const std::string& uuid, bool locked) {
    const auto card = Current();
    if (!card || card->Uuid != uuid) return;
    if (_lockRunning) _lockConfirmed = true;
    card->IsLocked = locked;
    _view.SetCardLocked(locked);
}

// Works on a clone, so the current card's own mint fields stay as they were, and publishes it with
// RefreshItem. Only the token id, the number and the state change.
void ItemDetailsManager::OnMint(const Services::Blockchain::MintInfoModel& mint) {
    const auto card = Current();
    if (!card || card->Uuid != mint.CardUuid) return;
    auto minted = Services::Cards::CardModelUtils::Clone(card);
    minted->TokenId = mint.TokenId;
    minted->Numbering = mint.Numbering;
    minted->BlockchainState = BlockchainState::MINTED;
    _details.RefreshItem(minted);
}

// A card without an NFT id still opens the page, with an empty id in the address. The craft sound
// loop is stopped as the web view opens.
void ItemDetailsManager::OnMarket() {
    const auto card = Current();
    if (!card) return;
    _webView.Open(Rules::InventoryAddress(Utils::URLUtils::PORTAL(), Utils::URLUtils::Links().InventorySearchTerm, card->NftID.value_or("")), {});
    _craft.SetCraftSfxLoopPlaying(false);
}

// Hands the card to the details service, then passes a null footer. CanceledShredCardEvent brings
// the quit footer back.
void ItemDetailsManager::OnShred() {
    const auto card = Current();
    if (!card) return;
    _details.OnShredCard(card);
    _layout.ShowFooter(nullptr);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails
