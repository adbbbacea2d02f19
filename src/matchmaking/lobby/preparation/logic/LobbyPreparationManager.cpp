/*
 * Drives the friendly lobby from its entrance to the hand-over to the versus overlay. The start
 * shows the background, settles on a deck and opens the method panel; from there create, join and
 * spectate each ask the server and meet in ContinueAsync, which stores the lobby and adds the
 * versus scene. Clicks start coroutines that run unobserved, so each checks its token or its view
 * handles after waiting. Three token sources divide the work: one for the lifetime of the scene,
 * one shared by the lobby requests and one for the AI duel.
 */
#include "matchmaking/lobby/preparation/logic/LobbyPreparationManager.h"

#include <algorithm>

#include "cards/CatalogsUtils.h"
#include "cards/DeckFilters.h"
#include "cards/display/ArtworkDisplayerUI.h"
#include "contracts/helpers/StringUtils.h"
#include "duel/client/DuelRole.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Scenes::Transition::Lobby::Preparation::Logic {

using namespace Platform;
using Services::Duel::DuelRole;
using Services::Duel::LobbyRole;
using Utils::Extensions::CancellationTokenSourceExtensions;
using AccountSettings = Services::Persistance::PersistanceService::AccountSettings;

namespace {

// A friendly lobby plays complete decks that are also valid for ranked play.
Services::Cards::DeckFilters LobbyDeckFilter() { return Services::Cards::DeckFilters(true, true); }

// A status without an entry in the name table is written as its number, so the log line still
// tells which one came.
std::string LobbyStatusWord(Systems::Network::Http::NetworkResponseStatus status) {
    for (const auto& entry : Utils::Json::Detail::EnumTableOf<Systems::Network::Http::NetworkResponseStatus>.Names)
        if (entry.Value == status) return std::string(entry.Name);
    return std::to_string(static_cast<int>(status));
}

// Both halves are needed: callers dereference Data right after this test, and a success without a
// body would leave them nothing to read.
bool IsLobbyAnswer(const LobbyNetService::LobbyResponse& response) {
    return response.Status() == Systems::Network::Http::NetworkResponseStatus::Success && response.Data().has_value();
}

}  // namespace

// Only stores its collaborators; nothing is subscribed before Initialize. The three view
// controllers are kept as handles, and each use fetches the pointer again and tests it, because a
// view can go while a coroutine waits.
LobbyPreparationManager::LobbyPreparationManager(
    Services::Audio::AudioService& audio, Context::Popup::PopupService& popup, Services::Localization::LocalizationService& localization,
    Services::Persistance::PersistanceService& persistance, Services::Navigation::NavigationService& navigation,
    Services::Duel::DuelStatusService& status, Services::Duel::DuelBootstrapService& bootstrap,
    Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary& blasts, Services::Addressables::DeckBoxExtrasLibrary& boxes,
    Services::Cards::DisplayCardsService& display, Services::Layout::LayoutService& layout, LobbyNetService& net,
    Services::Cards::DeckNetService& decks, Services::Matchmaking::DeckSelectionService& deckSelection, LobbyService& lobby,
    View::LobbyBackgroundController& background, View::LobbyMethodController& method, View::LobbyCodeController& code,
    Versus::VersusBackgroundParameters& timing)
    : _audio(audio),
      _popup(popup),
      _localization(localization),
      _persistance(persistance),
      _navigation(navigation),
      _status(status),
      _bootstrap(bootstrap),
      _blasts(blasts),
      _boxes(boxes),
      _display(display),
      _layout(layout),
      _net(net),
      _decks(decks),
      _deckSelection(deckSelection),
      _lobby(lobby),
      _background(&background),
      _method(&method),
      _code(&code),
      _timing(timing) {}

// The subscriptions and coroutines hold this object's address, so destruction must also end them.
LobbyPreparationManager::~LobbyPreparationManager() {
    Dispose();
}

// The subscriptions are made before the asynchronous start, which can stay in the deck picker for
// long: a quit or a duel start that comes meanwhile already has its handler.
void LobbyPreparationManager::Initialize() {
    if (auto* method = _method.Get()) {
        _disposables.Add(method->VersusAiEvent().Subscribe([this](const Unit&) { OnVersusAiMethodClicked(); }));
        _disposables.Add(method->CreateEvent().Subscribe([this](const Unit&) { OnCreateMethodClicked(); }));
        _disposables.Add(method->JoinEvent().Subscribe([this](const Unit&) { OnJoinMethodClicked(); }));
        _disposables.Add(method->DeckEvent().Subscribe([this](const Unit&) { OnDeckMethodClicked(); }));
    }
    if (auto* code = _code.Get()) {
        _disposables.Add(code->JoinEvent().Subscribe([this](const Unit&) { OnJoinCodeClicked(); }));
        _disposables.Add(code->SpectateButton().Subscribe([this](const Unit&) { OnSpectateCodeClicked(); }));
    }
    _disposables.Add(_layout.QuitEvent().Subscribe([this](const Unit&) { OnFooterQuit(); }));
    // An empty value carries no duel, so only a filled one ends the lobby.
    _disposables.Add(_status.Init().Subscribe([this](const Services::Duel::DuelStatusService::InitValue& init) {
        if (init) OnInit();
    }));
    InitializeAsync(LifetimeToken()).Forget();
}

// Subscriptions go first. A click arriving after the cancellations could otherwise renew a source
// and start new work on an object that is being taken down.
void LobbyPreparationManager::Dispose() {
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_lifetimeToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_lobbyToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_versusAiToken);
    _lifetimeToken.reset();
    _lobbyToken.reset();
    _versusAiToken.reset();
}

// The source is made on first use, and OnFooterQuit replaces it. Ask for the token at the moment
// work starts; one kept from earlier may belong to the replaced source.
CancellationToken LobbyPreparationManager::LifetimeToken() {
    if (!_lifetimeToken) _lifetimeToken = std::make_unique<CancellationTokenSource>();
    return _lifetimeToken->Token();
}

// The longest duration counts, not the sum. With 0.4 for the foreground, 0.3 for the background's
// show, 0.9 for its hide and 0.5 for the center, this gives 0.9, while UnloadWait, which omits the
// hide, gives 0.5.
float LobbyPreparationManager::HandOverWait() const {
    return std::max({_timing.ForegroundDuration, _timing.BackgroundShowDuration, _timing.BackgroundHideDuration,
                     _timing.CenterDuration});
}

// The background's hide is not waited for: the overlay goes while the versus overlay plays its match-found sequence.
float LobbyPreparationManager::UnloadWait() const {
    return std::max({_timing.ForegroundDuration, _timing.BackgroundShowDuration, _timing.CenterDuration});
}

// Ends in one of two ways: a deck is on display and the method panel is offered, unless a lobby is
// already held, or no deck could be shown and the background is hidden again. A deck that cannot
// be displayed gets one further try through the picker, not a loop.
Task<> LobbyPreparationManager::InitializeAsync(CancellationToken token) {
    _audio.PlaySound(Services::Audio::AudioPlaySounds::sfx_play_lobby_enter);
    Handle<View::LobbyBackgroundController> background = _background;
    if (auto* live = background.Get()) {
        auto showing = live->SetVisibleAwaitable(true);
        co_await showing;
    }
    // Without this test a start cancelled while the background came in would still put up a footer
    // and open the deck choice.
    if (token.IsCancellationRequested()) co_return;
    // The lobby's own quit footer, under the picker's while that shows and left when it goes.
    _layout.ShowFooter(std::make_shared<const Services::Layout::LayoutFooterModel>(std::nullopt));
    auto choosing = _deckSelection.GetOrSelectDeckAsync(LobbyDeckFilter(), token);
    const std::string deckUuid = co_await choosing;
    // The handle is captured by value and looked up when the lambda runs, since the background may
    // be gone after the deck choice. An empty task then stands in, so both callers await the
    // result the same way.
    auto hideBackground = [background]() -> Task<> {
        if (auto* live = background.Get()) return live->SetVisibleAwaitable(false);
        return {};
    };
    // A blank id means that no deck was chosen. It is an ordinary end, so no error is shown.
    if (Utils::StringUtils::IsBlank(deckUuid)) {
        auto hiding = hideBackground();
        co_await hiding;
        co_return;
    }
    auto displaying = DisplayDeckAsync(deckUuid, token);
    bool displayed = co_await displaying;
    if (!displayed) {
        // The remembered deck is gone or unreadable: the picker opens at once for another one.
        auto picking = _deckSelection.SelectDeckAsync(LobbyDeckFilter(), token);
        const std::string picked = co_await picking;
        if (Utils::StringUtils::IsBlank(picked)) {
            if (auto* live = background.Get()) live->SetVisible(false);
            co_return;
        }
        auto again = DisplayDeckAsync(picked, token);
        displayed = co_await again;
    }
    if (displayed) {
        // A restored lobby is already in place: the method panel has nothing to offer.
        if (auto* method = _method.Get()) method->SetVisible(!_lobby.IsInLobby());
        _layout.ShowFooter(std::make_shared<const Services::Layout::LayoutFooterModel>(std::nullopt));
        co_return;
    }
    // Reached only when the second deck could not be displayed either.
    auto hiding = hideBackground();
    co_await hiding;
}

// The result tells whether the method panel received the deck, not whether artwork was painted. It
// is false for a cancelled token, a failed answer or a panel that has gone, and true for a deck
// without a showcased card. The id is taken by value because the coroutine outlives the caller's
// argument.
Task<bool> LobbyPreparationManager::DisplayDeckAsync(std::string deckUuid, CancellationToken token) {
    auto fetching = _decks.GetDeckFindOneAsync(std::move(deckUuid), token);
    auto response = co_await fetching;
    // Must stay ahead of the dereference below, which relies on a successful answer.
    if (token.IsCancellationRequested() || !response.IsSuccess()) co_return false;
    const auto& deck = *response.Data();
    std::shared_ptr<Sprite> blastIcon;
    // The last special attack supplies the icon: of two entries, the second one's name and level
    // are used. A missing or empty list leaves the sprite null.
    if (deck.SpecialAttacks && !deck.SpecialAttacks->empty()) {
        const auto& last = deck.SpecialAttacks->back();
        blastIcon = _blasts.GetIcon(last.Name, last.Level);
    }
    auto box = _boxes.GetBoxSprite(deck.Element);
    auto boxInfo = _boxes.GetBoxInfoSprite(deck.Element);
    // Looked up after the fetch, since the panel may have gone during it.
    auto* method = _method.Get();
    if (!method) co_return false;
    auto* surface = method->SetDeck(deck.Name.value_or(""), deck.PowerSum, std::move(blastIcon), std::move(box), std::move(boxInfo));
    std::optional<std::string> ian;
    if (deck.ShowcasedCard && deck.ShowcasedCard->CatalogId)
        ian = Services::Catalogs::CatalogsUtils::GetIanFromCatalogId(*deck.ShowcasedCard->CatalogId);
    // Name, power and box are already set at this point, so a panel without an artwork surface
    // still counts as displayed.
    if (!surface) co_return true;
    // Hiding the surface keeps the artwork of a previously shown deck from staying beside the new
    // deck's name.
    if (!ian || Utils::StringUtils::IsBlank(*ian)) {
        surface->Hide();
        co_return true;
    }
    auto painting = _display.DisplayArtworkAwaitable(*ian, surface, false, false, false, DTO::TcgCommon::ECardSkin::ANIMATION_LEVEL_0,
                                                     nullptr, true, {}, false);
    co_await painting;
    co_return true;
}

// The outcome of the display is dropped. A failed fetch returns before SetDeck, so the panel goes
// on showing the deck it had.
Task<> LobbyPreparationManager::SelectDeckAsync(CancellationToken token) {
    auto picking = _deckSelection.SelectDeckAsync(LobbyDeckFilter(), token);
    const std::string picked = co_await picking;
    auto displaying = DisplayDeckAsync(picked, token);
    co_await displaying;
}

void LobbyPreparationManager::OnDeckMethodClicked() { SelectDeckAsync(LifetimeToken()).Forget(); }

// The buttons are locked before the request starts, so a second click cannot ask for another duel
// while the first is pending.
void LobbyPreparationManager::OnVersusAiMethodClicked() {
    if (auto* method = _method.Get()) method->SetButtonsInteractables(false);
    _versusAiToken = CancellationTokenSourceExtensions::Renew(_versusAiToken);
    VersusAiAsync(_versusAiToken->Token()).Forget();
}

// The buttons stay locked after a successful start, since the lobby is about to give way to the
// duel; only a refusal that was not cancelled unlocks them. After the wait the coroutine uses just
// its own copies of handle and token, not the manager's members.
Task<> LobbyPreparationManager::VersusAiAsync(CancellationToken token) {
    Handle<View::LobbyMethodController> method = _method;
    auto starting = _bootstrap.StartAIDuelAwaitable();
    const bool started = co_await starting;
    if (started || token.IsCancellationRequested()) co_return;
    if (auto* live = method.Get()) live->SetButtonsInteractables(true);
}

// Create, join and spectate renew the same source, so the newest of them holds the current token.
void LobbyPreparationManager::OnCreateMethodClicked() {
    if (auto* method = _method.Get()) method->SetButtonsInteractables(false);
    _lobbyToken = CancellationTokenSourceExtensions::Renew(_lobbyToken);
    CreateAsync(_lobbyToken->Token()).Forget();
}

Task<> LobbyPreparationManager::CreateAsync(CancellationToken token) {
    // A host without a deck could never be seated: no lobby is opened on the server for it.
    if (!HasSelectedDeck()) {
        RefuseWithoutDeck(LobbyRole::Host);
        co_return;
    }
    auto creating = _net.CreateLobbyAsync(token);
    auto response = co_await creating;
    // A cancelled attempt ends silently: no popup appears and the buttons are left as they are.
    if (token.IsCancellationRequested()) co_return;
    // The method buttons are unlocked here because Error unlocks only those of the code panel.
    if (!IsLobbyAnswer(response)) {
        if (auto* method = _method.Get()) method->SetButtonsInteractables(true);
        Error(CREATE_FAILURE_KEY);
        co_return;
    }
    auto continuing = ContinueAsync(LobbyService::LobbyState(*response.Data()), LobbyRole::Host, token);
    co_await continuing;
}

// Swaps the method panel for the code panel. The method buttons remain locked behind it until
// LeaveAsync has brought the player back, while the code buttons are unlocked anew in case an
// earlier visit left them locked.
void LobbyPreparationManager::OnJoinMethodClicked() {
    if (auto* method = _method.Get()) {
        method->SetButtonsInteractables(false);
        method->SetVisible(false);
    }
    if (auto* code = _code.Get()) {
        code->SetButtonsInteractable(true);
        code->SetVisible(true);
    }
}

// The code is read at the click and handed over by value, so later typing does not alter the
// request. The lock taken here is released by Error when the attempt fails.
void LobbyPreparationManager::OnJoinCodeClicked() {
    auto* code = _code.Get();
    if (!code) return;
    code->SetButtonsInteractable(false);
    _lobbyToken = CancellationTokenSourceExtensions::Renew(_lobbyToken);
    JoinAsync(code->Code(), _lobbyToken->Token()).Forget();
}

void LobbyPreparationManager::OnSpectateCodeClicked() {
    auto* code = _code.Get();
    if (!code) return;
    code->SetButtonsInteractable(false);
    _lobbyToken = CancellationTokenSourceExtensions::Renew(_lobbyToken);
    SpectateAsync(code->Code(), _lobbyToken->Token()).Forget();
}

Task<> LobbyPreparationManager::JoinAsync(std::string code, CancellationToken token) {
    if (!HasSelectedDeck()) {
        RefuseWithoutDeck(LobbyRole::Joiner);
        co_return;
    }
    auto joining = _net.JoinLobbyAsync(std::move(code), token);
    auto response = co_await joining;
    if (token.IsCancellationRequested()) co_return;
    if (!IsLobbyAnswer(response)) {
        Error(JOIN_FAILURE_KEY);
        co_return;
    }
    auto continuing = ContinueAsync(LobbyService::LobbyState(*response.Data()), LobbyRole::Joiner, token);
    co_await continuing;
}

// Needs no deck, unlike the other two ways in, because a spectator takes no seat.
Task<> LobbyPreparationManager::SpectateAsync(std::string code, CancellationToken token) {
    auto spectating = _net.SpectateLobbyAsync(std::move(code), token);
    auto response = co_await spectating;
    if (token.IsCancellationRequested()) co_return;
    if (!IsLobbyAnswer(response)) {
        Error(SPECTATE_FAILURE_KEY);
        co_return;
    }
    LobbyService::LobbyState lobby(*response.Data());
    // The duel client relays the game messages of the player stored here to a spectator.
    const std::string spectated = lobby.GetDefaultSpectatedProfileId();
    // Written only when it differs from the stored id, and before ContinueAsync, so the choice is
    // in place by the time the versus overlay is added.
    if (_persistance.GetString(AccountSettings::SpectatedPlayerProfileId, "") != spectated)
        _persistance.Set(AccountSettings::SpectatedPlayerProfileId, spectated, true);
    auto continuing = ContinueAsync(std::move(lobby), LobbyRole::Spectator, token);
    co_await continuing;
}

// The common end of create, join and spectate. The order matters: the duel role is set first, a
// player's deck is sent and answered next, then the lobby is stored, and only then is the versus
// scene added, so that it finds a complete lobby. The state is taken by value since it must last
// through every wait.
Task<> LobbyPreparationManager::ContinueAsync(LobbyService::LobbyState lobby, LobbyRole role, CancellationToken token) {
    _status.SetRole(role == LobbyRole::Spectator ? DuelRole::Spectator : DuelRole::Player);
    if (role != LobbyRole::Spectator) {
        // Callers tested this before their request, but the selection can change while the server
        // answers. The leave carries an empty token, so cancelling this attempt does not withdraw
        // it.
        if (!HasSelectedDeck()) {
            // The deck went while the server answered: the lobby it opened or seated us in is left again,
            // or it would stay open on the server with no one to play from this side.
            _net.LeaveLobbyAsync({}).Forget();
            RefuseWithoutDeck(role);
            co_return;
        }
        // No wait lies between the deck test and this copy, so the dereference below has a value,
        // and the copy lasts while the request runs.
        const auto selected = _deckSelection.SelectedDeck().Value();
        _lobby.AwaitStore();
        auto sending = _net.SelectDeckAsync(*selected, token);
        auto answer = co_await sending;
        const bool accepted = answer.Status() == Systems::Network::Http::NetworkResponseStatus::Success && answer.Data();
        // A refused deck does not stop the lobby: the server keeps the one it had.
        _log.Report("Deck selection result : " + LobbyStatusWord(answer.Status()), accepted);
    }
    // Runs whatever the server said about the deck, and for a cancelled token too; it also ends
    // the waiting mark set by AwaitStore.
    _lobby.Set(lobby, role);
    auto adding = _navigation.AddTransitionSceneAsync(std::string(Services::Duel::DuelBootstrapService::VERSUS_SCENE));
    co_await adding;
    if (token.IsCancellationRequested()) co_return;
    // The panels lie under the versus overlay and are hidden only after its longest transition has
    // had time to run.
    co_await Delay(HandOverWait(), false, token);
    if (auto* method = _method.Get()) method->SetVisible(false);
    if (auto* code = _code.Get()) code->SetVisible(false);
}

// The duel has begun, so the lobby is given up locally without a leave request to the server. The
// scene itself goes a little later, in UnloadLobbyAsync.
void LobbyPreparationManager::OnInit() {
    _layout.ShowFooter(nullptr);
    _lobby.Clear();
    UnloadLobbyAsync(LifetimeToken()).Forget();
}

Task<> LobbyPreparationManager::UnloadLobbyAsync(CancellationToken token) {
    co_await Delay(UnloadWait(), false, token);
    auto removing = _navigation.RemoveTransitionSceneAsync(std::string(Services::Duel::DuelBootstrapService::LOBBY_SCENE));
    co_await removing;
}

// Quit has two meanings while the picker is open. With a deck already selected it closes just the
// picker, and the lobby stays; with none there is nothing to return to, so the whole lobby is
// left. Renewing the lifetime source gives the leave a token separate from that of the start or of
// a deck choice.
void LobbyPreparationManager::OnFooterQuit() {
    const auto selected = _deckSelection.SelectedDeck().Value();
    if (selected && !Utils::StringUtils::IsBlank(*selected) && _deckSelection.IsSelecting) {
        _log.Info("Quitting selection, won't unload lobby scene!");
        return;
    }
    _lifetimeToken = CancellationTokenSourceExtensions::Renew(_lifetimeToken);
    LeaveAsync(_lifetimeToken->Token()).Forget();
}

Task<> LobbyPreparationManager::LeaveAsync(CancellationToken token) {
    Handle<View::LobbyMethodController> method = _method;
    Handle<View::LobbyCodeController> code = _code;
    Handle<View::LobbyBackgroundController> background = _background;
    if (auto* panel = code.Get(); panel && panel->IsVisible()) {
        // On the code panel the quit means back: nothing is left.
        panel->SetButtonsInteractable(false);
        // The method panel appears before the code panel slides out, but takes clicks only once
        // the slide is over, so no choice can be made in the middle of the swap.
        if (auto* live = method.Get()) live->SetVisible(true);
        auto hiding = panel->SetVisibleAwaitable(false);
        co_await hiding;
        if (auto* live = method.Get()) live->SetButtonsInteractables(true);
        co_return;
    }
    // Taken before the slides and compared with the state after them. In a lobby before but not
    // after: the leave is skipped, as someone else has cleared it. In a lobby both times, or in
    // none at the start: LeaveLobby is called.
    const bool wasInLobby = _lobby.IsInLobby();
    if (auto* live = method.Get()) {
        auto hiding = live->SetVisibleAwaitable(false);
        co_await hiding;
    }
    if (auto* live = background.Get()) {
        auto hiding = live->SetVisibleAwaitable(false);
        co_await hiding;
    }
    // Another quit during the slides renews the source; this run then stops, and the later one
    // does the leaving and the unloading.
    if (token.IsCancellationRequested()) co_return;
    // The versus overlay hears the same quit and leaves at once; by the end of the slides its leave has been
    // answered, and a second one would reach the server as a request of its own.
    if (!wasInLobby || _lobby.IsInLobby()) _bootstrap.LeaveLobby(false);
    auto removing = _navigation.RemoveTransitionSceneAsync(std::string(Services::Duel::DuelBootstrapService::LOBBY_SCENE));
    co_await removing;
}

// Covers both an unset selection and a blank id. Code that dereferences the selected deck relies
// on this test.
bool LobbyPreparationManager::HasSelectedDeck() const {
    const auto selected = _deckSelection.SelectedDeck().Value();
    return selected && !Utils::StringUtils::IsBlank(*selected);
}

// Returns the player to the panel the attempt came from. A host gets the method buttons back here;
// a joiner's code buttons are unlocked by Error.
void LobbyPreparationManager::RefuseWithoutDeck(LobbyRole role) {
    _log.Error("Selected deck is null!");
    if (role == LobbyRole::Host) {
        if (auto* method = _method.Get()) method->SetButtonsInteractables(true);
        Error(CREATE_FAILURE_KEY);
    } else {
        Error(JOIN_FAILURE_KEY);
    }
}

// The code buttons are unlocked whichever attempt failed. Failures of create must unlock the
// method buttons themselves before calling this.
void LobbyPreparationManager::Error(std::string_view errorKey) {
    if (auto* code = _code.Get()) code->SetButtonsInteractable(true);
    _popup.Display(_localization.Get(errorKey), std::string(), "Ok", nullptr);
}

}  // namespace VMR::Core::Scenes::Transition::Lobby::Preparation::Logic
