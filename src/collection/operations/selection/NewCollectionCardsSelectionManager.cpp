/*
 * Drives the card selection scene for four kinds of selection: shred, merge, awaken and lock.
 * Initialize records the opened kind and wires the selection, filter, view and back events. A
 * change of selection or filter leads to FetchCards, which restarts paging from zero, asks
 * GetCardsAsync for the kind's first page and fills the grid, while scrolling appends further
 * pages. Clicks go to the selection service, whose list comes back through OnCardSelectedUpdate to
 * refresh counts and buttons. Each asynchronous path carries a token and checks it after waiting,
 * so late answers are dropped.
 */
#include "collection/operations/selection/NewCollectionCardsSelectionManager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "cards/CardModel.h"
#include "cards/CollectionNetService.h"
#include "cards/NetCardService.h"
#include "cards/filters/NewCollectionFiltersModel.h"
#include "collection/operations/selection/NewCollectionCardsSelectionBasePoolContainer.h"
#include "collection/operations/selection/NewCollectionCardsSelectionController.h"
#include "collection/operations/selection/NewCollectionGlobalLockSelectionCardsPoolContainer.h"
#include "collection/operations/selection/NewCollectionSelectedCardsPoolContainer.h"
#include "collection/operations/shred/NewCollectionShredService.h"
#include "collection/pages/NewCollectionSetModel.h"
#include "collection/shell/NewCollectionCardsSelectionService.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "contracts/helpers/StringUtils.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutHeaderModel.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/BlockingCover.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/toast/ToastService.h"
#include "platform/task/Awaiters.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "ui/swipe/SwipeAnchor.h"
#include "ui/widgets/ToggleSwitch.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::Logic {

using namespace Platform;
using Sources = Utils::Extensions::CancellationTokenSourceExtensions;
using Kind = NewCollectionSelectionType;
using Filters::FilterRelatedFeature;
using Filters::NatureType;
using Filters::QualityType;
using DTO::TcgCommon::CardRarity;
using Services::Audio::AudioCollectionSounds;
using Services::Audio::AudioUiSounds;

namespace CardsSelectionPages {

// Records of either page query, as card models.
template <class Response>
Task<std::vector<std::shared_ptr<Services::Cards::CardModel>>> MapPageAsync(Services::Cards::NetCardService& netCards, Response& response,
                                                                           int batch, CancellationToken token) {
    // A failed or cancelled answer gives an empty list, the same as a page with no records. That
    // is why callers read IsSuccess separately. The reference parameters stay valid because each
    // caller awaits this at once with a response held in its own frame.
    if (!response.IsSuccess() || token.IsCancellationRequested()) co_return std::vector<std::shared_ptr<Services::Cards::CardModel>>{};
    co_return co_await netCards.MapListAsync(response.Data(), batch, token);
}

// A missing set or a missing list of physical sets counts as false. For example, {1} gives false
// and {1, 2} gives true.
bool HasPhysicalSetAboveOne(const std::optional<Services::Cards::SetDataModel>& set) {
    if (!set || !set->PhysicalSets) return false;
    return std::any_of(set->PhysicalSets->begin(), set->PhysicalSets->end(), [](int32_t number) { return number > 1; });
}

}  // namespace CardsSelectionPages

// Only stores its dependencies: nothing is subscribed or fetched until Initialize. The shred
// service may be null.
NewCollectionCardsSelectionManager::NewCollectionCardsSelectionManager(
    NewCollectionCardsSelectionService& selection, Filters::NewCollectionFiltersService& filters, NewCollectionConsultationService& consultation,
    SelectionView& view, Services::Cards::CollectionNetService& collectionNet, Services::Cards::NetCardService& netCards,
    Services::Audio::AudioService& audio, Context::Popup::PopupService& popup, Context::Toast::ToastService& toast,
    Transition::Loading::LoadingService& loading, Services::Layout::LayoutService& layout,
    Services::Localization::LocalizationService& localization, Services::Navigation::Back::BackService& back, ShredService* shred)
    : _selection(selection), _filters(filters), _consultation(consultation), _view(view), _collectionNet(collectionNet), _netCards(netCards),
      _audio(audio), _popup(popup), _toast(toast), _loading(loading), _layout(layout), _localization(localization), _back(back), _shred(shred) {}

// Dispose may already have run by now. Its _disposed flag makes the second call do nothing.
NewCollectionCardsSelectionManager::~NewCollectionCardsSelectionManager() { Dispose(); }

// The order of the tests matters. Without a set the two flags are not looked at, and prestige wins
// over collab: a set with both flags gives SPECIAL_RARE, EXCLUSIVE and UNIQUE. An ordinary set
// gets the list used without a set, less SPECIAL_RARE.
std::vector<CardRarity> NewCollectionCardsSelectionManager::DefaultShredRarities(bool hasSet, bool isPrestige, bool isCollab) {
    using enum CardRarity;
    if (!hasSet) return {COMMON, UNCOMMON, RARE, SPECIAL_RARE, ULTRA_RARE, MYTHIC};
    if (isPrestige) return {SPECIAL_RARE, EXCLUSIVE, UNIQUE};
    if (isCollab) return {SPECIAL_RARE};
    return {COMMON, UNCOMMON, RARE, ULTRA_RARE, MYTHIC};
}

void NewCollectionCardsSelectionManager::SetupFiltersForShred(Filters::NewCollectionFiltersModel& filter) const {
    // These two natures are dropped even when the player chose them: {PHYSICAL, STATIC} becomes
    // {STATIC}. This comes before the rarity test so that it also applies when the player has
    // picked rarities.
    std::erase_if(filter.Natures, [](NatureType nature) { return nature == NatureType::PHYSICAL || nature == NatureType::FROZEN; });
    // Rarities the player picked are kept as they are. The defaults only fill an empty choice.
    if (!filter.Rarities.empty()) return;
    const auto& set = _consultation.CurrentCardSet;
    // The null tests let this work with no current set, where both flags are passed as false.
    filter.Rarities = DefaultShredRarities(set != nullptr, set && set->IsPrestige, set && set->IsCollab);
}

// Reads the current selection, whereas _openedKind holds the kind recorded in Initialize. With no
// current selection the answer is false for every kind.
bool NewCollectionCardsSelectionManager::IsKind(Kind kind) const {
    const auto& context = _selection.CurrentSelectionInfoRx().Value();
    return context && context->SelectionType == kind;
}

// On means the player is choosing cards to lock, off means cards to unlock. A scene without the
// switch counts as off.
bool NewCollectionCardsSelectionManager::LockModeOn() const {
    const auto* toggle = _view.LockStateToggleSwitch();
    return toggle && toggle->GetIsOn();
}

void NewCollectionCardsSelectionManager::Initialize() {
    _lifeToken = Sources::Renew(_lifeToken);
    // Recorded before the subscriptions below, because FillGrid, AppendToGrid, OnScrollUpdate and
    // ChangeFiltersSetup choose their path by it. It stays empty when nothing is selected, and
    // those methods then use the square grid or leave the filters alone.
    if (const auto& context = _selection.CurrentSelectionInfoRx().Value()) _openedKind = context->SelectionType;
    _lifeDisposables.Add(_selection.SelectedCardsRx().Subscribe([this](const CardsPtr& cards) { OnCardSelectedUpdate(cards); }));
    // The filter's current value is the one the first fetch reads; only its changes refresh. The replay
    // to a new subscriber runs on a copy of its callback, so the flag that skips it is shared.
    auto selectionFilters = _filters.GetFiltersOf(FilterRelatedFeature::CARD_SELECTION);
    auto replayed = std::make_shared<bool>(false);
    _lifeDisposables.Add(selectionFilters.Subscribe([this, replayed](const auto&) {
        // exchange returns the old value: the first call gets false and leaves, and each later
        // call gets true and refreshes.
        if (!std::exchange(*replayed, true)) return;
        FetchCards();
    }));
    // A change of selection refreshes the list as a filter change does. FetchCardsAsync itself
    // handles a null selection.
    _lifeDisposables.Add(_selection.CurrentSelectionInfoRx().Subscribe([this](const SelectionPtr&) { FetchCards(); }));
    // After the refresh above, so a filter change starts the new list before it empties the selection.
    auto replayedForClear = std::make_shared<bool>(false);
    _lifeDisposables.Add(selectionFilters.Subscribe([this, replayedForClear](const auto&) {
        if (!std::exchange(*replayedForClear, true)) return;
        // Only shred drops its picks when the filter changes. The other kinds keep them.
        if (IsKind(Kind::Shred)) _selection.ClearSelectedCards();
    }));
    ChangeFiltersSetup();
    _lifeDisposables.Add(_selection.CurrentSelectionInfoRx().Subscribe([this](const SelectionPtr& context) { DisplaySelectionLayout(context); }));
    if (auto* square = _view.Pooler()) {
        _lifeDisposables.Add(square->ClickEvent().Subscribe([this](const CardPtr& card) { OnClickOnCard(card); }));
        _lifeDisposables.Add(square->AddEvent().Subscribe([this](const Unit&) { OnAdd(); }));
        _lifeDisposables.Add(square->ScrollUpdateEvent().Subscribe([this](const Vector2&) { OnScrollUpdate(); }));
    }
    _view.EnablePooler(_openedKind);
    if (auto* locks = _view.GlobalLockPooler()) {
        _lifeDisposables.Add(locks->ClickEvent().Subscribe([this](const CardPtr& card) { OnClickOnCard(card); }));
        // The lock list pages as the square list does.
        _lifeDisposables.Add(locks->ScrollUpdateEvent().Subscribe([this](const Vector2&) { OnScrollUpdate(); }));
    }
    if (auto* selected = _view.SelectedPooler())
        _lifeDisposables.Add(selected->ClickEvent().Subscribe([this](const CardPtr& card) { OnClickOnSelectedCard(card); }));
    _lifeDisposables.Add(_view.ToggleFilterEvent().Subscribe([this](const Unit&) { _filters.Open(); }));
    _lifeDisposables.Add(_view.SeeEvent().Subscribe([this](const Unit&) { _selection.SeeCard(); }));
    _lifeDisposables.Add(_view.SelectEvent().Subscribe([this](const Unit&) { _selection.ShredPreview(); }));
    // The toggle's value is not used: either state selects the loaded cards.
    _lifeDisposables.Add(_view.SelectAllEvent().Subscribe([this](const bool&) { SelectAllCards(); }));
    _lifeDisposables.Add(_view.ValidLockSelectionEvent().Subscribe([this](const Unit&) { LockOrUnlockSelection(); }));
    _lifeDisposables.Add(_view.ShowShredSelectedCardsEvent().Subscribe([this](const Unit&) { ShowShredSelectionPopup(true); }));
    _lifeDisposables.Add(_view.HideShredSelectedCardsEvent().Subscribe([this](const Unit&) { ShowShredSelectionPopup(false); }));
    _lifeDisposables.Add(_view.ResetShredSelectionEvent().Subscribe([this](const Unit&) { _selection.ClearSelectedCards(); }));
    if (auto* swipe = _view.ShredSwipePanel())
        _lifeDisposables.Add(swipe->SwipeBegeningEvent().Subscribe([this](const Unit&) { OnSwipeBegins(); }));
    if (auto* toggle = _view.LockStateToggleSwitch())
        _lifeDisposables.Add(toggle->ClickEvent().Subscribe([this](const Unit&) { SwitchLockDisplay(); }));
    if (_shred) _lifeDisposables.Add(_shred->OnShredSuccess().Subscribe([this](const Unit&) { OnShredSucceed(); }));
    // Kept outside _lifeDisposables, so Dispose has to end it separately. While the selected-cards
    // panel is open, _panelBack holds a second back subscription whose action closes only the
    // panel.
    _sceneBack = _back.Subscribe([this] { BackSelection(); });
    _layout.ShowFooter(std::make_shared<Services::Layout::LayoutFooterModel>(std::nullopt));
    _lifeDisposables.Add(_layout.QuitEvent().Subscribe([this](const Unit&) { BackSelection(); }));
    if (_openedKind == Kind::Lock) {
        using enum Services::Layout::LayoutHeaderCurrency;
        // Only the lock kind sets a titled header on opening. Dispose shows an untitled one with
        // the same currencies, whatever the kind.
        _layout.ShowHeader(std::make_shared<const Services::Layout::LayoutHeaderModel>(
            _localization.Get(UNLOCK_KEY), Services::Layout::LayoutHeaderModel::Currencies{Rir, StaticStones, EternalStones, Vudoru}));
    }
}

void NewCollectionCardsSelectionManager::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Subscriptions end first. Otherwise the filter reset further down could reach the filter
    // subscription and start a new fetch on a manager that is shutting down.
    _lifeDisposables.Dispose();
    if (auto* square = _view.Pooler()) square->Dispose();
    if (auto* locks = _view.GlobalLockPooler()) locks->Dispose();
    // Cancelling makes coroutines still waiting for an answer return at their next token check,
    // before they touch the view or the selection.
    Sources::CancelAndDispose(_lifeToken);
    Sources::CancelAndDispose(_appendToken);
    Sources::CancelAndDispose(_fetchToken);
    Sources::CancelAndDispose(_lockToken);
    _sceneBack.Dispose();
    _panelBack.Dispose();
    _filters.ResetFilterOf(FilterRelatedFeature::CARD_SELECTION);
    using enum Services::Layout::LayoutHeaderCurrency;
    _layout.ShowHeader(std::make_shared<const Services::Layout::LayoutHeaderModel>(
        std::nullopt, Services::Layout::LayoutHeaderModel::Currencies{Rir, StaticStones, EternalStones, Vudoru}));
}

// Entry point for every refresh. Renewing the source makes the token of an earlier refresh stale,
// so when several changes come quickly only the last one fills the grid.
void NewCollectionCardsSelectionManager::FetchCards() {
    _fetchToken = Sources::Renew(_fetchToken);
    // A page still arriving for the old list would land after the new one's first page.
    Sources::CancelAndDispose(_appendToken);
    // Cleared so that the next scroll renews from no source instead of one already disposed.
    _appendToken.reset();
    FetchCardsAsync(_fetchToken->Token()).Forget();
}

Task<> NewCollectionCardsSelectionManager::FetchCardsAsync(CancellationToken token) {
    // Both paging fields are reset before the request, because GetCardsAsync itself turns the flag
    // off when the page is short. Setting it afterwards would lose that result.
    _tryToFetchMoreCards = true;
    _cardsToSkip = 0;
    _view.EnableLoading(true);
    // Without a selection there is nothing to query, so the spinner is taken down again and the
    // cards already shown stay.
    if (!_selection.CurrentSelectionInfoRx().Value()) {
        _view.EnableLoading(false);
        co_return;
    }
    auto [cards, success] = co_await GetCardsAsync(0, token);
    // A newer refresh owns the spinner and the list.
    if (token.IsCancellationRequested()) co_return;
    _view.EnableLoading(false);
    // After a failure the previous list and grid are left as they were, and the message for no
    // cards is not shown.
    if (!success) co_return;
    // The service receives its own copy of the page. SelectAllCards later reads the loaded cards
    // from the service and not from the grid, so both must be given the same cards.
    _selection.SetCardsList(std::make_shared<Cards>(cards));
    FillGrid(cards);
    // A successful merge query is not empty here even with no copies, because its list then holds
    // the null add entry. The message therefore does not appear for merge.
    _view.ShowNoCardsFound(cards.empty());
    if (cards.empty()) _view.EnableSeeBtn(false);
}

// Returns one page and whether it can be used. The flag is false for a failed request, a missing
// selection and a cancelled token alike, so callers must test it before replacing or extending a
// list. The view is only read here, not changed, which lets the first page and the appended pages
// share the method.
Task<std::pair<NewCollectionCardsSelectionManager::Cards, bool>> NewCollectionCardsSelectionManager::GetCardsAsync(int skip,
                                                                                                                   CancellationToken token) {
    // A copy of the shared pointer, not a reference: the selection can change during the waits
    // below, and this keeps the context the page was asked for alive.
    const SelectionPtr context = _selection.CurrentSelectionInfoRx().Value();
    if (!context) co_return std::pair<Cards, bool>{Cards{}, false};
    const auto current = _filters.CurrentFilters();
    // Works on a copy, so the changes made for the query do not reach the player's stored filters.
    // With no current filters it starts from a default model.
    Filters::NewCollectionFiltersModel filter = current ? *current : Filters::NewCollectionFiltersModel();
    filter.Possessions = {Filters::PossessionType::OWNED};
    // The selection's own set replaces whatever set the filter held.
    if (context->SetData) filter.SetData = *context->SetData;
    Cards cards;
    bool success = false;
    switch (context->SelectionType) {
    case Kind::Shred: {
        SetupFiltersForShred(filter);
        // Without a CardIAN the whole collection is queried. With one, only the copies of that
        // card are.
        if (!context->CardIAN) {
            auto response = co_await _collectionNet.GetAllCardsAsync(&filter, token, skip, true);
            success = response.IsSuccess();
            cards = co_await CardsSelectionPages::MapPageAsync(_netCards, response, MAP_BATCH, token);
            // For a set with a physical number above one, only SPECIAL_RARE cards stay, whatever
            // rarities the query asked for. Null entries are removed first by the same test, which
            // protects the access to Rarity.
            if (CardsSelectionPages::HasPhysicalSetAboveOne(context->SetData))
                std::erase_if(cards, [](const CardPtr& card) { return !card || card->Rarity != CardRarity::SPECIAL_RARE; });
        } else {
            auto response = co_await _collectionNet.GetCardFindManyByIanAsync(*context->CardIAN, token, &filter, skip, true);
            success = response.IsSuccess();
            cards = co_await CardsSelectionPages::MapPageAsync(_netCards, response, MAP_BATCH, token);
        }
        break;
    }
    case Kind::Merge:
    case Kind::Awaken: {
        // A fresh filter, not the one prepared above: the player's filters, the OWNED restriction
        // and the selection's set play no part in merge and awaken.
        Filters::NewCollectionFiltersModel copies;
        // The quality and nature come from the card the selection started from. With IsFoil true
        // and IsEternal false, the query asks for unlocked copies that are FOIL and STATIC.
        copies.Qualities = {context->IsFoil ? QualityType::FOIL : QualityType::NORMAL};
        copies.Natures = {context->IsEternal ? NatureType::NFT : NatureType::STATIC};
        copies.IsLocked = false;
        auto response = co_await _collectionNet.GetCardFindManyByIanAsync(context->CardIAN.value_or(""), token, &copies, skip, true);
        success = response.IsSuccess();
        // For merge the list can grow after this: a successful page with three copies, when that
        // is less than a full page, becomes four entries with null last. Code that reads the list
        // must therefore accept null cards.
        cards = co_await CardsSelectionPages::MapPageAsync(_netCards, response, MAP_BATCH, token);
        // The trailing empty entry carries the add control, the way to another selection.
        if (success && context->SelectionType == Kind::Merge && static_cast<int>(cards.size()) < PAGE_SIZE) cards.push_back(nullptr);
        break;
    }
    case Kind::Lock: {
        // The switch is read only after this wait, so a change made within the same frame is what
        // the query uses. The token test that follows spares a request for a refresh already
        // replaced.
        co_await NextFrame(token);
        if (token.IsCancellationRequested()) co_return std::pair<Cards, bool>{Cards{}, false};
        // The list shows the cards the action can change. With the switch on, IsLocked is false
        // and unlocked cards are listed for locking. With it off, locked cards are listed for
        // unlocking.
        filter.IsLocked = !LockModeOn();
        auto response = co_await _collectionNet.GetAllCardsAsync(&filter, token, skip, false);
        success = response.IsSuccess();
        cards = co_await CardsSelectionPages::MapPageAsync(_netCards, response, MAP_BATCH, token);
        break;
    }
    }
    if (token.IsCancellationRequested()) co_return std::pair<Cards, bool>{Cards{}, false};
    // A failed request arrives here with an empty list, so it stops paging too, until FetchCards
    // turns the flag on again. The added null entry of a merge page is part of the count.
    if (static_cast<int>(cards.size()) < PAGE_SIZE) _tryToFetchMoreCards = false;
    co_return std::pair<Cards, bool>{std::move(cards), success};
}

void NewCollectionCardsSelectionManager::OnScrollUpdate() {
    const bool lock = _openedKind == Kind::Lock;
    float value = 0;
    if (lock) {
        if (auto* locks = _view.GlobalLockPooler()) value = locks->GetCurrentScrollValue();
    } else if (auto* square = _view.Pooler()) {
        value = square->GetCurrentScrollValue();
    }
    // Pages are requested one at a time: scroll events that come while one is pending do nothing.
    // This also covers an append that FetchCards has cancelled but that has not finished yet.
    if (value > PAGING_THRESHOLD && _tryToFetchMoreCards && !_appendTask.IsPending()) {
        _appendToken = Sources::Renew(_appendToken);
        // The offset moves by a full page whatever the previous page held: the first fetch uses 0,
        // then PAGE_SIZE, then twice PAGE_SIZE.
        _cardsToSkip += PAGE_SIZE;
        _appendTask = AddModelsAsync(_cardsToSkip, _appendToken->Token());
    }
    _view.UpdateShredTitlePosition();
}

// Adds a later page to the service's list and to the grid. On success it overrides the paging flag
// set by GetCardsAsync: a short page of three cards turns it back on, and an empty page leaves it
// off. A merge page holding only the null add entry also ends the paging, since its first element
// is null.
Task<> NewCollectionCardsSelectionManager::AddModelsAsync(int skip, CancellationToken token) {
    auto [cards, success] = co_await GetCardsAsync(skip, token);
    if (token.IsCancellationRequested() || !success) co_return;
    // A short page does not end the paging: the next request, answered empty, does.
    _tryToFetchMoreCards = !cards.empty() && cards.front();
    _selection.AppendCards(cards);
    AppendToGrid(cards);
}

// Chooses by _openedKind, the value given to EnablePooler, so cards go to the grid enabled for
// that kind. An empty kind falls to the square grid.
void NewCollectionCardsSelectionManager::FillGrid(const Cards& cards) {
    if (_openedKind == Kind::Lock) {
        if (auto* locks = _view.GlobalLockPooler()) locks->Fill(cards);
    } else if (auto* square = _view.Pooler()) {
        square->Fill(cards);
    }
}

// Must choose the grid exactly as FillGrid does, or later pages would land apart from the first
// one.
void NewCollectionCardsSelectionManager::AppendToGrid(const Cards& cards) {
    if (_openedKind == Kind::Lock) {
        if (auto* locks = _view.GlobalLockPooler()) locks->AddModels(cards, false);
    } else if (auto* square = _view.Pooler()) {
        square->AddModels(cards, false);
    }
}

void NewCollectionCardsSelectionManager::OnClickOnCard(const CardPtr& card) {
    // The merge list can contain a null add entry, which is not a card to select.
    if (!card) return;
    const CardsPtr& selected = _selection.SelectedCardsRx().Value();
    // Membership is read before ModifySelectedCardList runs, as that call can change the list it
    // depends on.
    const bool isSelected = selected && CardsSelection::View::NewCollectionCardsSelectionBasePoolContainer::Holds(*selected, card);
    // Only shred has a separate sound for taking a card out. The other kinds play the select sound
    // on every click.
    if (IsKind(Kind::Shred) && isSelected)
        _audio.PlaySound(AudioCollectionSounds::sfx_collection_deselect_card);
    else
        _audio.PlaySound(AudioCollectionSounds::sfx_collection_select_card);
    _selection.ModifySelectedCardList(card);
}

// A click in the selected-cards panel goes through the same service call as one in the main grid,
// but plays no sound.
void NewCollectionCardsSelectionManager::OnClickOnSelectedCard(const CardPtr& card) {
    if (card) _selection.ModifySelectedCardList(card);
}

void NewCollectionCardsSelectionManager::SelectAllCards() {
    // Covers only the pages loaded so far: cards further down that have not been scrolled to are
    // not included. With no list yet, an empty one is passed. The service receives a copy, so
    // pages appended later do not change it.
    const auto loaded = _selection.CardsList();
    _selection.SelectAllCards(std::make_shared<const Cards>(loaded ? *loaded : Cards{}));
}

void NewCollectionCardsSelectionManager::OnAdd() { _selection.AddCard(); }

// Runs for both the back action and the layout's quit event, so the two ways out behave alike.
void NewCollectionCardsSelectionManager::BackSelection() {
    _filters.ShowFilterShortcut(Filters::FilterShortcutPreset::NONE);
    _selection.BackSelection();
    _audio.PlaySound(AudioUiSounds::sfx_ui_click_return);
}

void NewCollectionCardsSelectionManager::OnCardSelectedUpdate(const CardsPtr& cards) {
    // A null list is treated as an empty one: the count reads 0 and both confirm buttons are
    // disabled. The object is static so that the reference below stays valid.
    static const Cards none;
    const Cards& selected = cards ? *cards : none;
    const std::string count = _localization.Get(SELECTION_KEY, {std::to_string(selected.size())});
    _view.SetSelectCardCount(count);
    _view.SetShredPopupSelectedCardText(count);
    if (auto* grid = _view.SelectedPooler()) grid->Fill(selected);
    _view.EnableConfirmShredBtn(!selected.empty());
    _view.EnableConfirmLockBtn(!selected.empty());
}

// Locking starts at once, while unlocking first asks for confirmation. An empty selection does
// neither.
void NewCollectionCardsSelectionManager::LockOrUnlockSelection() {
    const CardsPtr selected = _selection.SelectedCardsRx().Value();
    if (!selected || selected->empty()) return;
    const bool lock = LockModeOn();
    // Makes an earlier lock or unlock token stale before the new one starts.
    _lockToken = Sources::Renew(_lockToken);
    if (lock) {
        LockOrUnlockSelectionAsync(true, _lockToken->Token()).Forget();
        return;
    }
    // The callback keeps its own copy of the token, so confirming after Dispose or after a newer
    // request runs with a cancelled token.
    const CancellationToken token = _lockToken->Token();
    (void)_popup.DisplayQuitable(_localization.Get(UNLOCK_CONFIRM_KEY, {std::to_string(selected->size())}), _localization.Get(UNLOCK_KEY), nullptr,
                           {{_localization.Get(CONFIRM_KEY), WhileAlive(*this, [this, token] { LockOrUnlockSelectionAsync(false, token).Forget(); })}});
}

Task<> NewCollectionCardsSelectionManager::LockOrUnlockSelectionAsync(bool lock, CancellationToken token) {
    Transition::Loading::BlockingCover cover(_loading);
    // Read again here because an unlock can start long after the popup opened. The identifiers and
    // the count are then taken before the request, so a selection that changes during the wait
    // does not affect them.
    const CardsPtr selected = _selection.SelectedCardsRx().Value();
    std::vector<std::string> uuids;
    if (selected)
        for (const CardPtr& card : *selected)
            if (card && card->Uuid) uuids.push_back(*card->Uuid);
    const size_t count = selected ? selected->size() : 0;
    bool success = false;
    if (lock) {
        auto response = co_await _collectionNet.LockCardsAsync(std::move(uuids), token);
        success = response.IsSuccess();
    } else {
        auto response = co_await _collectionNet.UnlockCardsAsync(std::move(uuids), token);
        success = response.IsSuccess();
    }
    // Closed before the result is tested, so a failed or cancelled request does not leave the
    // screen covered.
    cover.Close();
    if (token.IsCancellationRequested() || !success) co_return;
    _toast.ShowToast(Context::Toast::ToastModel(_localization.Get(lock ? TOAST_LOCK_KEY : TOAST_UNLOCK_KEY, {std::to_string(count)}),
                                                TOAST_SORT_ORDER));
    // Happens only after success: a failure keeps the picks so the player can try again. The
    // refresh is needed because the changed cards no longer match the list's IsLocked filter.
    _selection.ClearSelectedCards();
    FetchCards();
}

void NewCollectionCardsSelectionManager::SwitchLockDisplay() {
    auto* toggle = _view.LockStateToggleSwitch();
    if (!toggle) return;
    // Read before Toggle changes it. The switch must also flip before FetchCards, because the lock
    // query takes its filter from it.
    const bool wasOn = toggle->GetIsOn();
    toggle->Toggle();
    _audio.PlaySound(wasOn ? AudioUiSounds::sfx_ui_toggle_collection : AudioUiSounds::sfx_ui_untoggle_collection);
    // The picks belong to the list being left: unlocked cards chosen for locking would otherwise
    // be sent to unlock.
    _selection.ClearSelectedCards();
    FetchCards();
}

void NewCollectionCardsSelectionManager::ShowShredSelectionPopup(bool show) {
    _view.ShowShredSelectedCards(show);
    // Ends the earlier back subscription first, so opening the panel twice leaves a single one and
    // closing it leaves none.
    _panelBack.Dispose();
    if (show) _panelBack = _back.Subscribe([this] { ShowShredSelectionPopup(false); });
}

// Shredded cards must leave both the selection and the grid, so the picks are cleared before the
// list is read again.
void NewCollectionCardsSelectionManager::OnShredSucceed() {
    _selection.ClearSelectedCards();
    FetchCards();
}

void NewCollectionCardsSelectionManager::DisplaySelectionLayout(const SelectionPtr& context) {
    // With no selection the last title and layout stay in place.
    if (!context) return;
    std::string title;
    switch (context->SelectionType) {
    case Kind::Shred: title = Utils::StringUtils::ToUpper(_localization.Get(SHRED_TITLE_KEY)); break;
    case Kind::Merge: title = Utils::StringUtils::ToUpper(_localization.Get(MERGE_TITLE_KEY)); break;
    case Kind::Awaken: title = Utils::StringUtils::ToUpper(_localization.Get(AWAKEN_TITLE_KEY)); break;
    // Unlike the other three, this title keeps the case of its localized text. It uses the same
    // key as the lock header set in Initialize.
    case Kind::Lock: title = _localization.Get(UNLOCK_KEY); break;
    }
    _view.SetTitle(title);
    _view.DisplaySelection(context->SelectionType);
    const bool shred = context->SelectionType == Kind::Shred;
    _view.ShowSelectAllToggle(shred);
    _view.ShowShredResetAllButton(shred);
}

// Goes by the kind recorded on opening. Merge, awaken and an empty kind leave the filter panel as
// it is, which fits merge and awaken because their queries do not use the player's filters.
void NewCollectionCardsSelectionManager::ChangeFiltersSetup() {
    using Filters::MainFiltersPreset;
    if (_openedKind == Kind::Shred) {
        _filters.ShowFilterShortcut(Filters::FilterShortcutPreset::MANUAL_SHRED);
        const auto& set = _consultation.CurrentCardSet;
        // No current set gives the global preset. A collab set shares MANUAL_SHRED_CLASSIQUE with
        // ordinary sets, although DefaultShredRarities gives it its own rarity.
        _filters.ChangeMainFiltersShowState(!set ? MainFiltersPreset::MANUAL_SHRED_GLOBALE
                                                 : set->IsPrestige ? MainFiltersPreset::MANUAL_SHRED_PRESTIGE
                                                                   : MainFiltersPreset::MANUAL_SHRED_CLASSIQUE);
    } else if (_openedKind == Kind::Lock) {
        _filters.ChangeMainFiltersShowState(MainFiltersPreset::MULTI_LOCK);
    }
}

void NewCollectionCardsSelectionManager::OnSwipeBegins() {
    const auto* swipe = _view.ShredSwipePanel();
    if (!swipe) return;
    // The swipe is only beginning, so IsOpen still tells the state being left: an open panel gets
    // the closing sound and a closed one the opening sound.
    _audio.PlaySound(swipe->IsOpen() ? AudioCollectionSounds::sfx_collection_click_close_deck : AudioCollectionSounds::sfx_collection_click_open_deck);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::Logic
