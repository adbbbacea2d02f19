/*
 * Runs the deck list screen from its opening to the move to another scene. Initialize either
 * forwards to a named deck or draws a first layout, subscribes and starts a load; the load makes
 * the service publish a list, and that publish redraws the tiles. Opening a deck, making one,
 * starting the wizard and going back each end in a scene replacement, guarded by _left so that one
 * exit wins. Coroutines work with a token from _life, which Dispose cancels, so code after a wait
 * can tell whether the screen is over.
 */
#include "collection/decks/NewCollectionDeckSelectionManager.h"

#include "account/UserService.h"
#include "cards/DisplayCardsService.h"
#include "cards/display/ArtworkDisplayerUI.h"
#include "collection/decks/NewCollectionAutoDeckService.h"
#include "collection/decks/NewCollectionDeckBuilderService.h"
#include "collection/decks/NewCollectionDeckSelectionController.h"
#include "collection/decks/NewCollectionDeckSelectionService.h"
#include "collection/decks/NewCollectionDeckWidget.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "cards/DeckSelectionWidget.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/BlockingCover.h"
#include "overlays/loading/LoadingService.h"
#include "shell/back/BackService.h"
#include "shell/session/UserModel.h"
#include "utils/CompositeFormat.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection {

using namespace Platform;
using C = NewCollectionConsts;
using Extensions = Utils::Extensions::CancellationTokenSourceExtensions;
using Transition::Loading::BlockingCover;

NewCollectionDeckSelectionManager::NewCollectionDeckSelectionManager(
    NewCollectionDeckSelectionService& service, NewCollectionDeckSelectionController& view, NewCollectionNavigationService& navigation,
    NewCollectionDeckBuilderService& deckBuilder, NewCollectionConsultationService& consultation, Services::User::UserService& user,
    Services::Cards::DisplayCardsService& display, Transition::Loading::LoadingService& loading, Services::Layout::LayoutService& layout,
    Services::Navigation::Back::BackService& back, NewCollectionDeckBundleService& bundle, NewCollectionAutoDeckService& autoDeck)
    : _service(service), _view(view), _navigation(navigation), _deckBuilder(deckBuilder), _consultation(consultation), _user(user),
      _display(display), _loading(loading), _layout(layout), _back(back), _bundle(bundle), _autoDeck(autoDeck) {}

NewCollectionDeckSelectionManager::~NewCollectionDeckSelectionManager() { Dispose(); }

void NewCollectionDeckSelectionManager::Initialize() {
    // Made before anything else, since the coroutines started below and the click handlers take
    // their token from it.
    _life = std::make_unique<CancellationTokenSource>();
    // A deck named from outside opens on its page; the bundle is spent either way.
    if (_bundle.EditDeck && !_bundle.UuidDeckEdit.empty()) {
        // The id is handed on before the bundle it is read from is cleared.
        _consultation.SetDeckOpen(_bundle.UuidDeckEdit);
        _bundle.ClearBundle();
        // This visit only passes through: no tiles, footer or subscriptions are set up, and with
        // _left already set the one scene change is left to OpenNamedDeckAsync.
        _left = true;
        OpenNamedDeckAsync(_life->Token()).Forget();
        return;
    }
    if (_bundle.DeckListOpensOnChoice()) {
        _view.HideAll();
        _view.ShowDeckChoice(true);
    }
    // Draws at once from the limit already known, without decks: a limit of 10 gives one new-deck
    // tile and nine locked ones until the load publishes a list.
    RefreshDeckList(nullptr);
    // The list held from an earlier visit is not shown: only the lists published from now on.
    auto held = std::make_shared<bool>(true);
    // The property hands its current value to a new subscriber, and that first call is the one
    // skipped. The flag sits behind a shared pointer, so copies of the handler see the same one.
    _disposables.Add(_service.Decks().Subscribe([this, held](const DeckList& decks) {
        if (std::exchange(*held, false)) return;
        RefreshDeckList(decks);
    }));
    _disposables.Add(_view.CreateEmptyDeckEvent().Subscribe([this](const Unit&) { CreateBlankDeckAsync(_life->Token()).Forget(); }));
    _disposables.Add(_view.OpenAutoDeckEvent().Subscribe([this](const Unit&) { OpenAutoDeck(); }));
    _backDisposable = _back.Subscribe([this] { Leave(); });
    _disposables.Add(_layout.QuitEvent().Subscribe([this](const Unit&) { Leave(); }));
    _layout.ShowFooter(std::make_shared<Services::Layout::LayoutFooterModel>(std::nullopt));
    // Started last, so that the subscription to the list is in place before a refresh can publish.
    LoadAsync(_life->Token()).Forget();
}

// The deck list is replaced only once the navigation holds it as the current branch.
Task<> NewCollectionDeckSelectionManager::OpenNamedDeckAsync(CancellationToken token) {
    co_await WaitUntil(
        [this] {
            const auto branches = _navigation.MainScenes();
            return !branches.empty() && branches.front() == C::NEW_COLLECTION_DECK_SELECTION_SCENE;
        },
        token);
    // The wait can also end through a cancel, and then no scene may be replaced on behalf of a
    // screen that is gone.
    if (token.IsCancellationRequested()) co_return;
    _service.OnOpenDeckContent();
}

// Cancels first, so that a coroutine resumed later finds its token cancelled. The destructor calls
// this too, so each step has to bear being run twice.
void NewCollectionDeckSelectionManager::Dispose() {
    Extensions::CancelAndDispose(_life);
    _disposables.Dispose();
    _tileClicks.Dispose();
    _backDisposable.Dispose();
}

// After each wait the screen may be gone: only the application's and the collection's services, held
// before the first wait, are used once the token is cancelled.
Task<> NewCollectionDeckSelectionManager::LoadAsync(CancellationToken token) {
    auto& service = _service;
    BlockingCover cover(_loading);
    // The deck limit is read from the user: it is refreshed first, and a failure keeps the one known.
    co_await _user.RefreshAsync({});
    // A refreshed limit reaches the tiles only through the redraw that the service's publish sets
    // off; a failed deck fetch publishes nothing, and the first layout stays.
    if (!token.IsCancellationRequested()) co_await service.RefreshDeckAsync(token);
}

// Rebuilds the layout from scratch: the old tiles and their click subscriptions go first, then
// come one tile per deck, one new-deck tile and locked tiles for the rest. With a limit of 10, 3
// decks give 3 + 1 + 6 tiles, 9 decks give 9 + 1 and no locked one, and 10 decks stand alone. A
// null list counts as no decks, and a missing user gives a limit of 0.
void NewCollectionDeckSelectionManager::RefreshDeckList(const DeckList& decks) {
    _view.ClearDeckSelection();
    _tileClicks.Clear();
    const int count = decks ? static_cast<int>(decks->size()) : 0;
    if (decks)
        for (const auto& deck : *decks) CreateDeckWidget(deck, true).Forget();
    const auto user = _user.CurrentUserRx().Value();
    const int limit = user ? user->DeckCountLimit : 0;
    // More decks than the limit is not full: the server decides, the wizard still opens.
    _deckListIsFull = limit == count;
    if (limit > count) {
        CreateDeckWidget(nullptr, true).Forget();
        for (int i = 0; i < limit - count - 1; ++i) CreateDeckWidget(nullptr, false).Forget();
    }
    _view.SetDeckCount(Utils::CompositeFormat::Format(NewCollectionDeckSelectionController::DECK_COUNT_FORMAT,
                                                      {std::to_string(count), std::to_string(limit)})
                           .value_or(""));
}

Task<> NewCollectionDeckSelectionManager::CreateDeckWidget(std::shared_ptr<DeckModel> deck, bool isAvailable) {
    // The tile is made before any wait, so tiles stand in the order their tasks started.
    NewCollectionDeckWidget* created = _view.CreateInstance();
    if (!created) co_return;
    Handle<NewCollectionDeckWidget> tile(created);
    if (!deck) {
        // The widget gets (true, true) for the new-deck tile, (false, true) for a locked one and,
        // further down, (true, false) for a deck. Of the two tiles without a deck, only the
        // new-deck one is given a click.
        created->SetWidgetState(isAvailable, true);
        if (isAvailable) _tileClicks.Add(created->CreateNewDeckEvent().Subscribe([this](const Unit&) { _view.ShowDeckChoice(true); }));
        co_return;
    }
    created->SetWidgetState(true, false);
    std::shared_ptr<Sprite> blast;
    if (deck->SpecialAttacks)
        for (const auto& slot : *deck->SpecialAttacks)
            if (slot && slot->Level == 0) {
                // The first slot at level 0 supplies the icon; if there is none, blast stays null.
                blast = slot->Icon;
                break;
            }
    created->SetData(deck->Name.value_or(""), deck->InitialPowerSum, deck->BoxAsset, deck->BoxInfoAsset, blast, deck->isValid);
    auto* filled = created->FilledDeckWidget();
    if (!filled) co_return;
    const bool hasArt = deck->ShowcasedCard != nullptr;
    filled->ShowArt(hasArt);
    if (hasArt) {
        // Taken before the wait: afterwards _life may no longer exist, and the token must be
        // readable without touching a member.
        const CancellationToken token = _life->Token();
        co_await _display.DisplayArtworkAwaitable(deck->ShowcasedCard->IAN.value_or(""), filled->GetDisplayer(), false, false, false,
                                                  DTO::TcgCommon::ECardSkin::ANIMATION_LEVEL_0, nullptr, true, {}, false);
        // A later layout or the screen's end destroyed the tile meanwhile.
        if (token.IsCancellationRequested() || !tile.Get()) co_return;
        // Fetched again through the handle, since the pointer taken before the wait may have gone
        // stale.
        filled = tile->FilledDeckWidget();
        if (!filled) co_return;
    }
    // Reached only after the artwork wait, so a tile with art answers clicks once its art call is
    // done, and a tile without art at once. The handler shares ownership of the deck, which keeps
    // the model alive even if a newer list replaces the one it came from.
    _tileClicks.Add(filled->ClickEvent().Subscribe([this, deck](const Unit&) { OpenDeck(deck); }));
}

void NewCollectionDeckSelectionManager::OpenDeck(const std::shared_ptr<DeckModel>& deck) {
    if (_left) return;
    _left = true;
    // The deck is named before the scene change is asked for, so that the page knows its deck when
    // it opens.
    _consultation.SetDeckOpen(deck->Uuid);
    _service.OnOpenDeckContent();
}

Task<> NewCollectionDeckSelectionManager::CreateBlankDeckAsync(CancellationToken token) {
    BlockingCover cover(_loading);
    const std::string uuid = co_await _deckBuilder.DeckCreateOneAsync(std::string(BLANK_DECK_NAME), token);
    cover.Close();
    // The token is tested before _left, which is a member and may be gone once the token is
    // cancelled. _left can have turned true during the wait, for example through Leave.
    if (token.IsCancellationRequested() || _left) co_return;
    _left = true;
    // A refused create gives an empty id: the deck page opens and loads nothing.
    _consultation.SetDeckOpen(uuid);
    _navigation.ReplaceAsync(std::string(C::NEW_COLLECTION_DECK_CONTENT_SCENE)).Forget();
}

// A full list only brings up the notice and leaves _left false, so the player can still open a
// deck or go back. Otherwise the wizard is told which scene it was opened from before it replaces
// this one.
void NewCollectionDeckSelectionManager::OpenAutoDeck() {
    if (_deckListIsFull) {
        _view.ShowDeckListIsFull(true);
        return;
    }
    if (_left) return;
    _left = true;
    _autoDeck.SetPreviousSceneName(std::string(C::NEW_COLLECTION_DECK_SELECTION_SCENE));
    _navigation.ReplaceAsync(std::string(C::NEW_COLLECTION_AUTO_DECK_SCENE)).Forget();
}

// Serves both the back action and the layout's quit event; whichever comes second finds _left set
// and changes neither scene nor footer. The footer, shown with no tab by Initialize, gets its
// Collection tab here.
void NewCollectionDeckSelectionManager::Leave() {
    if (_left) return;
    _left = true;
    _navigation.ReplaceAsync(std::string(C::NEW_COLLECTION_SETS_SCENE)).Forget();
    _layout.ShowFooter(std::make_shared<Services::Layout::LayoutFooterModel>(Services::Layout::LayoutFooterTab::Collection));
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection
