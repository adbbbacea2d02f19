/*
 * Runs the deck editing screen: it loads the card pool page by page, passes clicks to the edition
 * service and redraws the strip, statistics and texts from what the service publishes. Clicks
 * never redraw anything directly; they change the service's selected list, and its stream leads
 * back to DrawStrip. Initialize must come before any other work, since it creates the token
 * sources the handlers renew. Loading runs in coroutines that can outlast the screen, so each
 * checks its token before touching members after a wait. Dispose cancels them and undoes the
 * filter state.
 */
#include "collection/decks/NewCollectionDeckEditionManager.h"

#include <string>
#include <utility>

#include "assets/GlobalCardExtrasService.h"
#include "cards/CollectionNetService.h"
#include "cards/DisplayCardsService.h"
#include "cards/NetCardService.h"
#include "cards/display/SquareCardUIDisplayer.h"
#include "cards/filters/NewCollectionFiltersModel.h"
#include "cards/models/DeckModel.h"
#include "collection/decks/NewCollectionAutoDeckService.h"
#include "collection/decks/NewCollectionDeckContentStatisticsController.h"
#include "collection/decks/NewCollectionDeckEditionCardsPoolContainer.h"
#include "collection/decks/NewCollectionDeckEditionController.h"
#include "collection/decks/NewCollectionDeckEditionService.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "contracts/helpers/StringUtils.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/BlockingCover.h"
#include "overlays/loading/LoadingService.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "utils/CompositeFormat.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckEdition {

using namespace Platform;
using Extensions = Utils::Extensions::CancellationTokenSourceExtensions;
using C = NewCollectionConsts;
using Transition::Loading::BlockingCover;
using Filters::FilterRelatedFeature;

namespace DeckEditionText {

// Formats the count together with the deck limit. If the format can't be applied, the plain number
// is shown instead, so a count of 4 gives just 4.
std::string Count(size_t count) {
    const std::string value = std::to_string(count);
    return Utils::CompositeFormat::Format(NewCollectionDeckEditionManager::COUNT_FORMAT,
                                          {value, std::to_string(NewCollectionDeckEditionManager::MaxCardsInDeck)})
        .value_or(value);
}

}  // namespace DeckEditionText

// Keeps references and starts nothing, so the services and views passed in must outlive the
// manager; subscriptions wait for Initialize.
NewCollectionDeckEditionManager::NewCollectionDeckEditionManager(
    NewCollectionDeckEditionService& service, NewCollectionDeckEditionController& ui, NewCollectionDeckContentStatisticsController& stats,
    Filters::NewCollectionFiltersService& filters, NewCollectionNavigationService& nav, NewCollectionAutoDeckService& autoDeck,
    Services::Cards::CollectionNetService& collectionNet, Services::Cards::NetCardService& netCards, Services::Cards::DisplayCardsService& display,
    Services::Audio::AudioService& audio, Services::Localization::LocalizationService& localization, Transition::Loading::LoadingService& loading,
    Services::Layout::LayoutService& layout, Services::Navigation::Back::BackService& back, Services::Addressables::GlobalCardExtrasService& extras)
    : _service(service),
      _ui(ui),
      _stats(stats),
      _filters(filters),
      _nav(nav),
      _autoDeck(autoDeck),
      _collectionNet(collectionNet),
      _netCards(netCards),
      _display(display),
      _audio(audio),
      _localization(localization),
      _loading(loading),
      _layout(layout),
      _back(back),
      _extras(extras) {}

NewCollectionDeckEditionManager::~NewCollectionDeckEditionManager() { Dispose(); }

void NewCollectionDeckEditionManager::Initialize() {
    // The sources come first because the handlers below take tokens from them, and a subscription
    // may deliver a value as soon as it is made.
    _life = std::make_unique<CancellationTokenSource>();
    _displayToken = std::make_unique<CancellationTokenSource>();
    _appendToken = std::make_unique<CancellationTokenSource>();
    _fetchToken = std::make_unique<CancellationTokenSource>();
    _saveToken = std::make_unique<CancellationTokenSource>();
    _disposables.Add(_ui.ResetEvent().Subscribe([this](const Unit&) { OnReset(); }));
    _disposables.Add(_ui.AutoDeckEvent().Subscribe([this](const Unit&) { OpenAutoDeck(); }));
    _disposables.Add(_ui.SaveDeckEvent().Subscribe([this](const Unit&) { SaveAsync(_life->Token()).Forget(); }));
    _disposables.Add(_ui.OpenFiltersEvent().Subscribe([this](const Unit&) { OnOpenFilters(); }));
    _disposables.Add(_ui.ClickOnSelectedCardEvent().Subscribe([this](const CardPtr& card) { OnDeckCardClicked(card); }));
    // Goes through the manager's own method, not straight to the view, so that the popup's back
    // handler is dropped as well.
    _disposables.Add(_ui.CloseDeckLockedPopupEvent().Subscribe([this](const Unit&) { ShowDeckLockedPopup(false); }));
    _disposables.Add(_stats.ShowStatsEvent().Subscribe([this](bool show) { ShowStats(show); }));
    _disposables.Add(_ui.ShowHeptagramEvent().Subscribe([this](bool show) { OnShowHeptagram(show); }));
    _disposables.Add(_service.SelectedCardsRx().Subscribe([this](const NewCollectionDeckEditionService::CardList& list) { DrawStrip(list); }));
    _disposables.Add(_service.DeckRx().Subscribe([this](const std::shared_ptr<DeckModel>& deck) { ShowDeckTexts(deck); }));
    _disposables.Add(_service.DeckIsLockedEvent().Subscribe([this](const Unit&) { ShowDeckLockedPopup(true); }));
    // The first value is skipped because the direct FetchCards call below does the opening load;
    // without the skip the pool could be requested twice.
    _disposables.Add(_filters.GetFiltersOf(FilterRelatedFeature::DECK_EDITION).AsObservable().Skip(1).Subscribe(
        [this](const Filters::NewCollectionFiltersService::ModelPtr&) { FetchCards(); }));
    FetchCards();
    _filters.ShowFilterShortcut(Filters::FilterShortcutPreset::DECK_EDITION);
    _filters.ChangeMainFiltersShowState(Filters::MainFiltersPreset::DECK_EDITION);
    if (auto* pooler = _ui.CardListPooler()) {
        _disposables.Add(pooler->ClickEvent().Subscribe([this](const CardPtr& card) { OnPoolCardClicked(card); }));
        _disposables.Add(pooler->ScrollUpdateEvent().Subscribe([this](const Vector2&) { OnScroll(); }));
    }
    _sceneBackDisposable = _back.Subscribe([this] { Leave(); });
    _layout.ShowFooter(std::make_shared<Services::Layout::LayoutFooterModel>(std::nullopt));
    _disposables.Add(_layout.QuitEvent().Subscribe([this](const Unit&) { Leave(); }));
}

void NewCollectionDeckEditionManager::Dispose() {
    // The destructor calls this too, so the flag makes a second call return at once.
    if (std::exchange(_disposed, true)) return;
    Extensions::CancelAndDispose(_life);
    _disposables.Dispose();
    for (auto* source : {&_displayToken, &_appendToken, &_fetchToken, &_saveToken}) Extensions::CancelAndDispose(*source);
    _statisticsDisposable.Dispose();
    _heptagramDisposable.Dispose();
    _deckLockedDisposable.Dispose();
    _sceneBackDisposable.Dispose();
    // Comes after the subscriptions are disposed: resetting the filter while still subscribed
    // could start a new fetch on a screen that is closing.
    _filters.ResetFilterOf(FilterRelatedFeature::DECK_EDITION);
    _filters.ShowFilterShortcut(Filters::FilterShortcutPreset::NONE);
}

void NewCollectionDeckEditionManager::DrawStrip(const NewCollectionDeckEditionService::CardList& list) {
    // Paintings still running for the previous list would draw into slots about to go.
    _displayToken = Extensions::Renew(_displayToken);
    _ui.ClearSelection();
    const std::vector<CardPtr> cards = list ? *list : std::vector<CardPtr>{};
    // The strip has a slot for each place in the deck, not for each card. With 3 cards, slots 0 to
    // 2 are painted and the rest, up to MaxCardsInDeck, are shown empty. A null list counts as an
    // empty deck.
    for (size_t i = 0; i < static_cast<size_t>(MaxCardsInDeck); ++i) {
        const CardPtr card = i < cards.size() ? cards[i] : nullptr;
        auto* slot = _ui.CreateWidgetForDeck(card);
        // The view returns null when it can't make a slot; the count, buttons and statistics below
        // are still updated.
        if (!slot) continue;
        if (card)
            _display.DisplayCardAsync(card, slot, false, _displayToken->Token(), std::nullopt, std::nullopt, std::nullopt, true, false).Forget();
        else
            slot->DisplayEmpty();
    }
    _ui.SetCardCount(DeckEditionText::Count(cards.size()));
    _ui.ShowSaveDeckButton(_service.CardListHasChanged());
    // A full deck leaves auto-deck nothing to add.
    _ui.EnableAutoDeckButton(static_cast<int>(cards.size()) != MaxCardsInDeck);
    _stats.SetStats(cards);
    ShowRunes(cards);
}

void NewCollectionDeckEditionManager::ShowRunes(const std::vector<CardPtr>& cards) {
    using DTO::TcgCommon::ECardRune;
    std::vector<std::shared_ptr<Sprite>> icons;
    std::vector<std::string> names;
    std::vector<std::string> descriptions;
    // SetRunes looks these lists up by rune value, so the order here must follow the values of the
    // enum, and the three lists must grow together. A rune added to the enum needs its place in
    // this list to get an icon and a tooltip.
    for (const ECardRune rune : {ECardRune::EXPLOSIVE, ECardRune::FRIENDLY, ECardRune::LOOT, ECardRune::MAGE, ECardRune::OVERPOWERING}) {
        const std::string key = "entity/rune/" + Utils::StringUtils::SanitizeEnum(rune, true);
        icons.push_back(_extras.GetRuneSprite(rune));
        names.push_back(_localization.Get(key + "/name"));
        descriptions.push_back(_localization.Get(key + "/description/summary"));
    }
    _stats.SetRunes(icons, names, descriptions, cards);
}

// A null deck leaves the former texts standing. DrawStrip also writes the count, whereas the power
// is set here alone and so changes when the service publishes a deck, not on a selection change as
// such.
void NewCollectionDeckEditionManager::ShowDeckTexts(const std::shared_ptr<DeckModel>& deck) {
    if (!deck) return;
    _ui.SetCardCount(DeckEditionText::Count(static_cast<size_t>(deck->TotalCardsInDeck())));
    _ui.SetDeckPower(std::to_string(deck->InitialPowerSum));
}

void NewCollectionDeckEditionManager::FetchCards() {
    _fetchToken = Extensions::Renew(_fetchToken);
    // A page of the previous query must reach neither the new grid nor the new pool list.
    _appendToken = Extensions::Renew(_appendToken);
    // Forgetting the old task lets OnScroll start a page for the new query without waiting for the
    // cancelled one to finish.
    _appendTask.reset();
    _tryToFetchMoreCards = true;
    _cardsToSkip = 0;
    FetchCardsAsync(_fetchToken->Token()).Forget();
}

Task<> NewCollectionDeckEditionManager::FetchCardsAsync(CancellationToken token) {
    // The overlay and the collection's services outlive the screen: only they are touched once cancelled.
    BlockingCover cover(_loading);
    const Page page = co_await GetPageAsync(0, token);
    // A failed or cancelled load leaves the grid and the service's list as they were. The check
    // must stay ahead of the first use of a member, as the manager may be gone after the wait.
    if (!page.Success || token.IsCancellationRequested()) co_return;
    _service.SetCardsList(page.Cards);
    if (auto* pooler = _ui.CardListPooler()) pooler->Fill(page.Cards);
    cover.Close();
    _ui.ShowNoCardsFound(page.Cards.empty());
}

Task<NewCollectionDeckEditionManager::Page> NewCollectionDeckEditionManager::GetPageAsync(int skip, CancellationToken token) {
    // Taken as locals before the first wait, so the rest of the coroutine can reach the services
    // without going through a manager that may no longer exist.
    auto& filters = _filters;
    auto& collectionNet = _collectionNet;
    auto& netCards = _netCards;
    const auto current = filters.CurrentFilters();
    // A copy, because the possession set below must not leak into the filter the player sees. With
    // no current filter a default one is used. The local also keeps the model alive while the
    // request holds its raw pointer.
    auto filter = current ? std::make_shared<Filters::NewCollectionFiltersModel>(*current) : std::make_shared<Filters::NewCollectionFiltersModel>();
    filter->Possessions = {Filters::PossessionType::OWNED};
    const auto response = co_await collectionNet.GetCardBattleAllNominalPower(filter.get(), token, skip);
    Page page;
    page.Success = response.IsSuccess();
    if (!token.IsCancellationRequested() && page.Success) page.Cards = co_await netCards.MapListAsync(response.Data(), MAP_BATCH, token);
    // Skipped when cancelled: the screen may be gone.
    if (!token.IsCancellationRequested() && static_cast<int>(page.Cards.size()) < PAGE_SIZE) _tryToFetchMoreCards = false;
    co_return page;
}

void NewCollectionDeckEditionManager::OnScroll() {
    auto* pooler = _ui.CardListPooler();
    // Scroll updates arrive often, so the cheap tests come first: the grid must be there, scrolled
    // past the threshold, and more cards must be expected.
    if (!pooler || pooler->GetCurrentScrollValue() <= SCROLL_THRESHOLD || !_tryToFetchMoreCards) return;
    // One page at a time: a second request during the first would renew the token and cancel it.
    if (_appendTask && !_appendTask->IsCompleted()) return;
    _appendToken = Extensions::Renew(_appendToken);
    // The offset moves before the request. After the opening page at 0, the first scroll asks from
    // PAGE_SIZE and the next from twice that, until FetchCards sets it back to 0.
    _cardsToSkip += PAGE_SIZE;
    _appendTask = AppendPageAsync(_cardsToSkip, _appendToken->Token());
}

Task<> NewCollectionDeckEditionManager::AppendPageAsync(int skip, CancellationToken token) {
    const Page page = co_await GetPageAsync(skip, token);
    if (!page.Success || token.IsCancellationRequested()) co_return;
    // Replaces the verdict GetPageAsync gave on this page: one card or more allows another
    // request, and an empty page ends the paging.
    _tryToFetchMoreCards = !page.Cards.empty();
    // The service's list and the grid take the same page in the same order, which keeps the two in
    // step.
    _service.AppendCards(page.Cards);
    if (auto* pooler = _ui.CardListPooler()) pooler->AddModels(page.Cards, false);
}

void NewCollectionDeckEditionManager::OnPoolCardClicked(const CardPtr& card) {
    if (!card) return;
    _audio.PlaySound(Services::Audio::AudioCollectionSounds::sfx_collection_select_card);
    // The service decides what the click means for the list; the strip and the marks in the grid
    // follow from the list it publishes.
    _service.ModifySelectedCardList(card);
}

void NewCollectionDeckEditionManager::OnDeckCardClicked(const CardPtr& card) {
    // An empty slot reports null, which is ignored.
    if (card) _service.ModifySelectedCardList(card);
}

// Puts the selection back to the cards of the service's current deck, or to an empty list when
// there is no deck.
void NewCollectionDeckEditionManager::OnReset() {
    const auto deck = _service.DeckRx().Value();
    _service.ResetSelectedCards(deck ? deck->GetAllCardModels() : std::vector<CardPtr>{});
}

void NewCollectionDeckEditionManager::OnOpenFilters() {
    _audio.PlaySound(Services::Audio::AudioUiSounds::sfx_ui_click_filters);
    _filters.Open();
}

Task<> NewCollectionDeckEditionManager::SaveAsync(CancellationToken token) {
    _saveToken = Extensions::Renew(_saveToken);
    // The service is reached through a local and the token is held by value, so nothing after the
    // wait depends on the manager.
    auto& service = _service;
    BlockingCover cover(_loading);
    // Hidden before the wait so that a second press can't start another save; DrawStrip decides
    // when the button shows again.
    _ui.ShowSaveDeckButton(false);
    co_await service.SaveDeckCardList(token);
}

void NewCollectionDeckEditionManager::OpenAutoDeck() {
    const auto deck = _service.DeckRx().Value();
    if (deck) {
        const auto list = _service.SelectedCardsRx().Value();
        // Not saved: the wizard completes this list, and the deck page shares the object.
        deck->SetCardModels(list ? *list : std::vector<CardPtr>{});
    }
    // The deck and the scene to return to are handed over before the push, so both are in place
    // when the wizard opens. Without a deck it is given null.
    _autoDeck.SetPrefilledDeck(deck);
    _autoDeck.SetPreviousSceneName(std::string(C::NEW_COLLECTION_DECK_EDITION_SCENE));
    _nav.PushAsync(std::string(C::NEW_COLLECTION_AUTO_DECK_SCENE)).Forget();
}

void NewCollectionDeckEditionManager::ShowStats(bool show) {
    _audio.PlaySound(show ? Services::Audio::AudioUiSounds::sfx_ui_click_global : Services::Audio::AudioUiSounds::sfx_ui_click_close_global);
    // The former back handler is dropped first whichever way the panel goes, so repeated show
    // events leave at most one registered.
    _statisticsDisposable.Dispose();
    if (show) _statisticsDisposable = _back.Subscribe([this] { _stats.ShowStatisticsPanel(false); });
}

void NewCollectionDeckEditionManager::OnShowHeptagram(bool show) {
    _heptagramDisposable.Dispose();
    // Back closes the wheel through the view, whose event returns here with false and drops this
    // handler.
    if (show) _heptagramDisposable = _back.Subscribe([this] { _ui.ShowHeptagram(false); });
}

// The view sends no event for this popup, so showing it and registering its back handler are done
// together here. The old handler goes first, so repeated lock events don't pile up handlers.
void NewCollectionDeckEditionManager::ShowDeckLockedPopup(bool show) {
    _ui.ShowDeckLockedPopup(show);
    _deckLockedDisposable.Dispose();
    if (show) _deckLockedDisposable = _back.Subscribe([this] { _ui.ShowDeckLockedPopup(false); });
}

// Shared by the back action and the layout's quit event. It saves nothing: a changed selection
// reaches the service's save through the save button alone.
void NewCollectionDeckEditionManager::Leave() { _nav.PushAsync(std::string(C::NEW_COLLECTION_DECK_CONTENT_SCENE)).Forget(); }

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckEdition
