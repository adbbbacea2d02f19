/*
 * Turns the events of the deck page's views into calls on the collection's services, and paints
 * whatever deck those services publish. Initialize creates the cancellation sources, subscribes,
 * then starts the first read; from then on a saved change returns to the screen through the
 * DeckModel subscription, which runs ShowDeckContent. The longer flows are coroutines started with
 * Forget; after a wait they check their token before touching the page's views. Back-key handlers
 * sit in separate disposables, so opening or closing one panel leaves the others' handlers alone.
 */
#include "collection/decks/NewCollectionDeckContentManager.h"

#include <vector>

#include "assets/GlobalCardExtrasService.h"
#include "cards/CardModel.h"
#include "cards/DisplayCardsService.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/display/SquareCardUIDisplayer.h"
#include "collection/decks/Base32Decoder.h"
#include "collection/decks/NewCollectionCardBackService.h"
#include "collection/decks/NewCollectionDeckBuilderService.h"
#include "collection/decks/NewCollectionDeckCardSlotWidget.h"
#include "collection/decks/NewCollectionDeckContentController.h"
#include "collection/decks/NewCollectionDeckContentFavoriteCardPoolContainer.h"
#include "collection/decks/NewCollectionDeckContentService.h"
#include "collection/decks/NewCollectionDeckContentSettingsController.h"
#include "collection/decks/NewCollectionDeckContentStatisticsController.h"
#include "collection/decks/NewCollectionDeckEditionService.h"
#include "collection/decks/NewCollectionDeckSAService.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "contracts/helpers/StringUtils.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/BlockingCover.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/toast/ToastModel.h"
#include "overlays/toast/ToastService.h"
#include "platform/app/Application.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "utils/CompositeFormat.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {

using namespace Platform;
using C = NewCollectionConsts;
using Extensions = Utils::Extensions::CancellationTokenSourceExtensions;
using Transition::Loading::BlockingCover;

// Only stores references. Nothing is subscribed or requested until Initialize, so building the
// manager has no effect on the page.
NewCollectionDeckContentManager::NewCollectionDeckContentManager(
    NewCollectionDeckContentService& service, NewCollectionDeckContentController& ui, NewCollectionDeckContentStatisticsController& stats,
    NewCollectionDeckContentSettingsController& settings, NewCollectionDeckSAService& deckSAService, NewCollectionNavigationService& nav,
    NewCollectionDeckBuilderService& deckBuilder, NewCollectionConsultationService& consultation, Services::Cards::DisplayCardsService& display,
    Services::Audio::AudioService& audio, Services::Localization::LocalizationService& localization, Transition::Loading::LoadingService& loading,
    Context::Toast::ToastService& toast, Context::Popup::PopupService& popup, Services::Layout::LayoutService& layout,
    Services::Navigation::Back::BackService& back, Services::Addressables::GlobalCardExtrasService& extras,
    NewCollectionCardBackService& cardBackService, NewCollectionDeckEditionService& deckEditionService)
    : _service(service),
      _ui(ui),
      _stats(stats),
      _settings(settings),
      _deckSAService(deckSAService),
      _cardBackService(cardBackService),
      _deckEditionService(deckEditionService),
      _nav(nav),
      _deckBuilder(deckBuilder),
      _consultation(consultation),
      _display(display),
      _audio(audio),
      _localization(localization),
      _loading(loading),
      _toast(toast),
      _popup(popup),
      _layout(layout),
      _back(back),
      _extras(extras) {}

// Covers an owner that never called Dispose; after an explicit call the _disposed flag makes this
// one return at once.
NewCollectionDeckContentManager::~NewCollectionDeckContentManager() { Dispose(); }

// Hands out shared ownership of the deck currently published, or null before the first read and
// after a closing page has cleared it. Callers have to test it, and a flow that has waited should
// ask again, because another deck may have been published meanwhile.
NewCollectionDeckContentManager::DeckPtr NewCollectionDeckContentManager::Deck() const { return _service.DeckModel().Value(); }

// Subscribes to the views and services, then shows the footer and takes the back key. The handlers
// capture this, so each subscription is kept in a disposable that Dispose releases.
void NewCollectionDeckContentManager::Initialize() {
    // Both sources must exist before the first Subscribe: the DeckModel subscription runs its
    // handler immediately, and that handler dereferences _tokenLife.
    _tokenLife = std::make_unique<CancellationTokenSource>();
    _copyToken = std::make_unique<CancellationTokenSource>();
    // The current value comes at once: none, since every closing page clears it, so nothing paints before the read.
    _disposables.Add(_service.DeckModel().Subscribe([this](const DeckPtr& deck) { ShowDeckContent(deck, _tokenLife->Token()).Forget(); }));
    _disposables.Add(_service.DeckIsLockedEvent().Subscribe([this](const Unit&) { ShowDeckLockedPopup(true); }));
    _disposables.Add(_ui.ShowHeptagramEvent().Subscribe([this](const Unit&) { ShowHeptagram(true); }));
    _disposables.Add(_ui.HideHeptagramEvent().Subscribe([this](const Unit&) { ShowHeptagram(false); }));
    _disposables.Add(_ui.OpenBlastSelectionEvent().Subscribe([this](int slot) { OpenBlastSelection(slot); }));
    _disposables.Add(_ui.CloseDeckLockedPopupEvent().Subscribe([this](const Unit&) { ShowDeckLockedPopup(false); }));
    // The confirmation is a pair of values: the chosen blast first, then the level whose slot it
    // goes into.
    _disposables.Add(_deckSAService.OnConfirmSAEvent().Subscribe([this](const NewCollectionDeckSAService::Confirmation& confirmation) {
        OnBlastSelectionConfirmed(std::get<0>(confirmation), std::get<1>(confirmation), _tokenLife->Token()).Forget();
    }));
    _disposables.Add(_stats.ShowStatsEvent().Subscribe([this](bool show) { ShowStats(show); }));
    // Second half of the import that OnImport put on hold: the string is read again from the
    // settings view once the player agrees to replace the current deck.
    _disposables.Add(_settings.ConfirmReplaceCurrentDeckEvent().Subscribe(
        [this](const Unit&) { OnImportAsync(_settings.GetImportString(), _tokenLife->Token()).Forget(); }));
    _disposables.Add(_settings.ImportDeckEvent().Subscribe([this](const std::string& text) { OnImport(text); }));
    _disposables.Add(_settings.DeleteDeckEvent().Subscribe([this](const Unit&) { OnDeleteAsync(_tokenLife->Token()).Forget(); }));
    _disposables.Add(_settings.CopyDeckExportStringEvent().Subscribe([this](const Unit&) { OnCopyDeckString(); }));
    _disposables.Add(_settings.DuplicateDeckEvent().Subscribe([this](const Unit&) { OnDuplicateAsync(_tokenLife->Token()).Forget(); }));
    _disposables.Add(_settings.OpenExportPopupEvent().Subscribe([this](const Unit&) { OnOpenExportPopupAsync(_tokenLife->Token()).Forget(); }));
    // The three popup subscriptions from here differ only in the hide action they pass, which is
    // what the back key will run while that popup is open.
    _disposables.Add(_settings.ShowImportPopupEvent().Subscribe(
        [this](bool show) { OnShowSettingsPopup(show, [this] { _settings.ShowImportPopup(false); }); }));
    _disposables.Add(_settings.ShowExportPopupEvent().Subscribe(
        [this](bool show) { OnShowSettingsPopup(show, [this] { _settings.ShowExportPopup(false); }); }));
    _disposables.Add(_settings.ShowDeletePopupEvent().Subscribe(
        [this](bool show) { OnShowSettingsPopup(show, [this] { _settings.ShowDeletePopup(false); }); }));
    _disposables.Add(_ui.DeckNameChangedEvent().Subscribe([this](const std::string& name) { RenameDeckAsync(name, _tokenLife->Token()).Forget(); }));
    // The view may have no pooler, in which case the page works without clicks on showcase
    // candidates.
    if (auto* pooler = _ui.FavoriteCardPooler())
        _disposables.Add(pooler->ClickEvent().Subscribe([this](const std::shared_ptr<Services::Cards::CardModel>& card) { OnSelectFavoriteCard(card); }));
    _disposables.Add(_ui.OnOpenFavoriteCardSelectionEvent().Subscribe([this](const Unit&) { ShowFavoriteCardSelection(true); }));
    _disposables.Add(_ui.CloseFavoriteCardSelectionEvent().Subscribe([this](const Unit&) { ShowFavoriteCardSelection(false); }));
    // The result is not used here: the deck that was read arrives through the DeckModel
    // subscription made above.
    ShowDeckOnOpen(_tokenLife->Token()).Forget();
    _disposables.Add(_ui.OpenCardsEditionEvent().Subscribe([this](const Unit&) { OpenCardsEdition(); }));
    _disposables.Add(_cardBackService.OnConfirmCardBackSelectionEvent().Subscribe(
        [this](const std::shared_ptr<CardBackModel>& model) { SaveCardBackAsync(model, _tokenLife->Token()).Forget(); }));
    _layout.ShowFooter(std::make_shared<Services::Layout::LayoutFooterModel>(std::nullopt));
    _disposables.Add(_layout.QuitEvent().Subscribe([this](const Unit&) { OnQuit(); }));
    // Kept apart from the panels' handles, because it lasts as long as the page while theirs come
    // and go.
    _sceneBackDisposable = _back.Subscribe([this] { OnQuit(); });
}

// Runs once, whether called by the owner or by the destructor. The order matters: cancelling first
// means that a flow resuming later finds its token cancelled and leaves the views alone, and
// dropping the subscriptions before the service's OnQuit means that clearing the deck there no
// longer calls back into this page.
void NewCollectionDeckContentManager::Dispose() {
    if (std::exchange(_disposed, true)) return;
    Extensions::CancelAndDispose(_tokenLife);
    _disposables.Dispose();
    Extensions::CancelAndDispose(_copyToken);
    _heptagramDisposable.Dispose();
    _favoriteDisposable.Dispose();
    _statisticsDisposable.Dispose();
    _settingsDisposable.Dispose();
    _deckLockedDisposable.Dispose();
    _sceneBackDisposable.Dispose();
    _service.OnQuit();
}

// The overlay and the collection's services outlive the page: only they are used once the token is cancelled.
Task<> NewCollectionDeckContentManager::ShowDeckOnOpen(CancellationToken token) {
    // Lives in the coroutine's frame, so the overlay stays up across the wait and is released when
    // the scope ends, however the read turns out.
    BlockingCover cover(_loading);
    co_await _service.RefreshDeckModelAsync(token);
}

// Repaints the whole page from one deck. The cards come first and are waited for together;
// statistics, name, showcase, card back, blasts and power follow once they are painted. The deck
// is taken by value so that this flow keeps it alive even if another is published during the wait.
Task<> NewCollectionDeckContentManager::ShowDeckContent(DeckPtr deck, CancellationToken token) {
    // No deck means nothing to paint, and the page is left as it stands rather than emptied.
    if (!deck) co_return;
    // Slots are handed out below while empty ones remain, so the cards of the previous deck have
    // to go first.
    _ui.Clear();
    _cardBackService.Clear();
    const auto cards = deck->GetAllCardModels();
    std::vector<Task<>> paintings;
    paintings.reserve(cards.size());
    // Pairs cards with slots in order and starts the paintings without waiting for each. When the
    // slots run out the remaining cards are not painted, though they still count in the statistics
    // and in the number shown. A slot without a displayer is passed over.
    for (const auto& card : cards) {
        auto* slot = _ui.GetNextEmptySlot();
        if (!slot) break;
        auto* displayer = slot->CardDisplayer();
        if (displayer) paintings.push_back(_display.DisplayCardAsync(card, displayer, true, token, std::nullopt, std::nullopt, std::nullopt, true, false));
    }
    auto all = WhenAll(std::move(paintings));
    co_await all;
    // The wait may have outlasted the page. Everything below touches its views, so nothing may be
    // moved above this check without thought.
    if (token.IsCancellationRequested()) co_return;
    _stats.SetStats(cards);
    ShowRunes(cards);
    _ui.SetDeckName(deck->Name);
    // A showcased card counts only if it has a uuid. Otherwise no artwork is started and the view
    // is told to show its state without a favourite.
    const bool showcased = deck->ShowcasedCard && !deck->ShowcasedCard->Uuid.value_or("").empty();
    if (showcased) PaintShowcase(deck->ShowcasedCard, false, false);
    _ui.SetFavoriteCardDisplayState(showcased);
    _cardBackService.OnDeckUpdate(deck->CardBack);
    _ui.SetBlastIcons(deck->SpecialAttacks, _localization.Get(LEVEL_KEY));
    _ui.SetDeckPower(std::to_string(deck->InitialPowerSum));
    // The number shown is that of the card models, while the warning compares TotalCardsInDeck
    // with SLOT_COUNT. If the format cannot be applied, the bare number is shown.
    const std::string count = std::to_string(cards.size());
    _ui.SetDeckCardCount(Utils::CompositeFormat::Format(NewCollectionDeckContentController::CARD_COUNT_FORMAT, {count}).value_or(count));
    _ui.ShowCardCountWarning(deck->TotalCardsInDeck() != NewCollectionDeckContentController::SLOT_COUNT);
}

// Does nothing after the wait, so it needs neither a token check nor local references to members.
Task<> NewCollectionDeckContentManager::SaveCardBackAsync(std::shared_ptr<CardBackModel> model, CancellationToken token) {
    BlockingCover cover(_loading);
    co_await _service.SaveCardBackAsync(std::move(model), token);
}

// The service reference and the log are taken into locals before the wait, because the manager may
// be gone when the save returns; reading _service or _log afterwards would then touch a destroyed
// object. The name is a value for the same reason: the event's string need not outlive the
// handler.
Task<> NewCollectionDeckContentManager::RenameDeckAsync(std::string name, CancellationToken token) {
    auto& service = _service;
    const auto log = _log;
    BlockingCover cover(_loading);
    // A page already closing sends no rename.
    if (token.IsCancellationRequested()) co_return;
    const bool ok = co_await service.SaveDeckNameAsync(std::move(name), token);
    cover.Close();
    // A failure after cancellation is not logged, since a save cut short by leaving the page is no
    // error.
    if (!ok && !token.IsCancellationRequested()) log.Error("The deck could not be renamed");
}

// Opens the panel for one level and then focuses the blast that the deck already has there. The
// level is an index from zero: with three entries, level 2 reads the last one, while level 3 or -1
// finds nothing and focuses no blast. A missing deck, a missing list or an empty slot ends the
// same way.
void NewCollectionDeckContentManager::OpenBlastSelection(int level) {
    _deckSAService.ShowPanel(true, level);
    const auto deck = Deck();
    std::optional<DTO::TcgCommon::SpecialAttack> blast;
    if (deck && deck->SpecialAttacks && level >= 0 && static_cast<size_t>(level) < deck->SpecialAttacks->size()) {
        const auto& slot = (*deck->SpecialAttacks)[static_cast<size_t>(level)];
        if (slot) blast = slot->Id;
    }
    _deckSAService.FocusSA(blast);
}

// Saves the blast for a level and closes the panel on success. The panel belongs to a service that
// outlives the page, but it is still left alone after cancellation, as it may by then serve
// another page.
Task<> NewCollectionDeckContentManager::OnBlastSelectionConfirmed(DTO::TcgCommon::SpecialAttack sa, int level, CancellationToken token) {
    auto& service = _service;
    auto& panel = _deckSAService;
    BlockingCover cover(_loading);
    const bool ok = co_await service.SaveBlastAsync(sa, level, token);
    // The panel stays open on a failed save, so the player can try again or cancel.
    if (ok && !token.IsCancellationRequested()) panel.ShowPanel(false, 0);
}

// Decides whether to ask first. A deck that already holds something is not overwritten without
// consent: the popup is shown and the flow stops here, to be resumed by the confirm event. An
// empty or missing deck goes straight to the import.
void NewCollectionDeckContentManager::OnImport(const std::string& deckString) {
    const auto deck = Deck();
    if (deck && !deck->IsEmpty()) {
        _settings.ShowChangesAreAlreayMadePopup(true);
        return;
    }
    OnImportAsync(deckString, _tokenLife->Token()).Forget();
}

// Has the string read by the deck builder, puts the result into the open deck, saves it and then
// checks that nothing was lost on the way. The string is a value because the flow outlives the
// reference that OnImport was given.
Task<> NewCollectionDeckContentManager::OnImportAsync(std::string deckString, CancellationToken token) {
    auto& deckBuilder = _deckBuilder;
    auto& service = _service;
    auto& popup = _popup;
    auto& localization = _localization;
    const auto log = _log;
    BlockingCover cover(_loading);
    auto imported = co_await deckBuilder.ImportDeckAsync(deckString, token);
    if (token.IsCancellationRequested()) co_return;
    if (!imported) {
        // The import popup is not closed on this path, and the open deck has not been changed yet.
        _settings.OnImportFailed();
        co_return;
    }
    // The server read the string; a string the client cannot decode leaves its count unknown.
    std::string decodeError;
    // Counted locally as a second opinion on the import. If it gives no count, the comparison
    // further down is skipped and the import goes on.
    const auto expected = Base32Decoder::CountDeckEntries(deckString, &decodeError);
    if (!expected) log.Warning("The imported deck string does not decode, its card count is not checked: " + decodeError);
    _settings.ShowImportPopup(false);
    // Asked for only after the wait, so the import goes into the deck that is open now and not one
    // replaced in the meantime.
    const auto deck = Deck();
    if (!deck) co_return;
    // Works on the shared deck object itself, not on a copy, so other holders of this deck see the
    // change before the save has returned.
    deck->PrepareForImport(*imported);
    co_await service.SaveDeckEditAsync(deck, token);
    if (token.IsCancellationRequested()) co_return;
    // Read again because the save may have published a different object. If the string counted 12
    // cards and the deck now reports 11, or there is no deck any more, the player gets the
    // incomplete-import popup; the toast follows in either case.
    const auto current = Deck();
    if (expected && (!current || current->TotalCardsInDeck() != *expected))
        popup.Display(localization.Get(IMPORT_NOT_COMPLETE_KEY), localization.Get(WARNING_KEY), localization.Get(CLOSE_KEY), [] {});
    ShowToastMessage(localization.Get(TOAST_IMPORT_KEY), 9);
}

// Opening the export popup also copies the string to the clipboard, because it goes through the
// same flow as the copy button. It runs on the page's token, so a press of that button does not
// renew the token under it.
Task<> NewCollectionDeckContentManager::OnOpenExportPopupAsync(CancellationToken token) {
    auto code = co_await OnCopyDeckStringAsync(token);
    if (token.IsCancellationRequested()) co_return;
    _settings.SetExportStringOnPopup(code.value_or(""));
}

// Runs on the copy token instead of the page's, so renewing it for a new press does not disturb
// saves or repaints in progress. Dispose cancels both.
void NewCollectionDeckContentManager::OnCopyDeckString() {
    _copyToken = Extensions::Renew(_copyToken);
    OnCopyDeckStringAsync(_copyToken->Token()).Forget();
}

// Exports the open deck's string, copies it and starts the copied animation. Returns nullopt if
// cancelled during the export; otherwise whatever the export gave, which may be empty, and then
// the clipboard keeps its old content.
Task<std::optional<std::string>> NewCollectionDeckContentManager::OnCopyDeckStringAsync(CancellationToken token) {
    const auto deck = Deck();
    const std::string uuid = deck ? deck->Uuid.value_or("") : std::string();
    BlockingCover cover(_loading);
    auto code = co_await _deckBuilder.ExportStringDeckAsync(uuid, token);
    cover.Close();
    if (token.IsCancellationRequested()) co_return std::nullopt;
    if (!code.empty()) {
        Application::SetClipboard(code);
        auto& settings = _settings;
        auto curve = settings.CopiedCurve;
        // The animation runs on after this coroutine has ended, so the curve is copied into the
        // callback. Capturing settings by reference binds to the controller itself, not to the
        // local name, and the token ties the animation to the page.
        Utils::Interpolation::Progress progress = [&settings, curve](float p) { settings.SetCopiedProgress(curve.Evaluate(p)); };
        Utils::Interpolation::Async(std::move(progress), 0.0f, 1.0f, settings.CopiedAnimationDuration, Utils::Easing::EasingFunction::EaseInOutCubic, token)
            .Forget();
    }
    co_return code;
}

// Creates a copy of the open deck on the server and then makes this page show it. Without an open
// deck it does nothing.
Task<> NewCollectionDeckContentManager::OnDuplicateAsync(CancellationToken token) {
    auto& localization = _localization;
    const auto source = Deck();
    if (!source) co_return;
    BlockingCover cover(_loading);
    // A separate object, so the deck on screen keeps its name. A deck named Fire gives Fire*, and
    // duplicating that one gives Fire**.
    auto copy = std::make_shared<DeckModel>(*source);
    copy->Name = source->Name.value_or("") + std::string(COPY_SUFFIX);
    auto uuid = co_await _deckBuilder.DuplicateDeckAsync(copy, token);
    cover.Close();
    if (token.IsCancellationRequested()) co_return;
    if (!uuid) {
        // The server kept the empty copy it created; the page stays on its own deck.
        _ui.ShowDeckListFullPopup(true);
        co_return;
    }
    // Must come before the refresh: RefreshDeckModelAsync is given no deck id, so the open deck
    // has to be switched to the copy first. The refresh is not waited for, and the toast may
    // appear before the copy is painted.
    _consultation.SetDeckOpen(*uuid);
    _service.RefreshDeckModelAsync(token).Forget();
    ShowToastMessage(localization.Get(TOAST_DUPLICATED_KEY), 9);
}

// Deletes the open deck and leaves for the list. If the server refuses, the page stays open on its
// deck and the failure goes to the log only.
Task<> NewCollectionDeckContentManager::OnDeleteAsync(CancellationToken token) {
    const auto log = _log;
    const auto deck = Deck();
    const std::string uuid = deck ? deck->Uuid.value_or("") : std::string();
    BlockingCover cover(_loading);
    const bool ok = co_await _deckBuilder.DeleteDeckAsync(uuid, token);
    cover.Close();
    if (token.IsCancellationRequested()) co_return;
    if (!ok) {
        log.Error("Delete Deck String failed");
        co_return;
    }
    ShowToastMessage(_localization.Get(TOAST_DELETED_KEY), 10);
    OnQuit();
}

// Fills three parallel lists, so that one index means the same rune in each: index 2 is LOOT's
// icon, name and summary. A rune added to the enum must be added to this list too, or the
// statistics will not show it.
void NewCollectionDeckContentManager::ShowRunes(const std::vector<std::shared_ptr<Services::Cards::CardModel>>& cards) {
    using DTO::TcgCommon::ECardRune;
    std::vector<std::shared_ptr<Sprite>> icons;
    std::vector<std::string> names;
    std::vector<std::string> descriptions;
    for (const ECardRune rune : {ECardRune::EXPLOSIVE, ECardRune::FRIENDLY, ECardRune::LOOT, ECardRune::MAGE, ECardRune::OVERPOWERING}) {
        const std::string key = "entity/rune/" + Utils::StringUtils::SanitizeEnum(rune, true);
        icons.push_back(_extras.GetRuneSprite(rune));
        names.push_back(_localization.Get(key + "/name"));
        descriptions.push_back(_localization.Get(key + "/description/summary"));
    }
    _stats.SetRunes(icons, names, descriptions, cards);
}

// Reacts to the statistics view's own event, so it does not open the panel itself: it plays the
// matching click and takes or gives back the back key. The old handle is dropped first, so a
// repeated show does not leave two handlers.
void NewCollectionDeckContentManager::ShowStats(bool show) {
    _audio.PlaySound(show ? Services::Audio::AudioUiSounds::sfx_ui_click_global : Services::Audio::AudioUiSounds::sfx_ui_click_close_global);
    _statisticsDisposable.Dispose();
    if (show) _statisticsDisposable = _back.Subscribe([this] { _stats.ShowStatisticsPanel(false); });
}

void NewCollectionDeckContentManager::ShowHeptagram(bool show) {
    _ui.ShowHeptagram(show);
    _heptagramDisposable.Dispose();
    // The back key comes through this same method with false, so it both hides the wheel and
    // releases the key.
    if (show) _heptagramDisposable = _back.Subscribe([this] { ShowHeptagram(false); });
}

// Opens or closes the choice of the showcased card. Opening paints the current choice, offers the
// deck's cards, takes the back key and withdraws the footer; closing undoes this and starts the
// save.
void NewCollectionDeckContentManager::ShowFavoriteCardSelection(bool show) {
    if (show) {
        const auto deck = Deck();
        const auto cards = deck ? deck->GetAllCardModels() : std::vector<std::shared_ptr<Services::Cards::CardModel>>{};
        // Also catches a missing deck, whose list is empty. That is why the deck can be used below
        // without another test. Nothing has been changed yet, so footer and back key stay as they
        // were.
        if (cards.empty()) {
            _ui.ShowNoCardsForShowcasedSelectionPopup(true);
            return;
        }
        if (deck->ShowcasedCard) PaintShowcase(deck->ShowcasedCard, true, true);
        if (auto* pooler = _ui.FavoriteCardPooler()) pooler->Fill(cards);
        _favoriteDisposable.Dispose();
        _favoriteDisposable = _back.Subscribe([this] { ShowFavoriteCardSelection(false); });
        _layout.ShowFooter(nullptr);
        _ui.ShowFavoriteCardSelection(true);
        return;
    }
    _favoriteDisposable.Dispose();
    // Not waited for: the selection closes at once while the save runs under its own overlay.
    OnCloseFavoriteCardSelection(_tokenLife->Token()).Forget();
    // The same kind of model that Initialize set, so the page gets its own footer back.
    _layout.ShowFooter(std::make_shared<Services::Layout::LayoutFooterModel>(std::nullopt));
    _ui.ShowFavoriteCardSelection(false);
}

// Shows the clicked card in the selection's preview. Clicking several cards in turn sends no
// request; the last one marked is what closing will save.
void NewCollectionDeckContentManager::OnSelectFavoriteCard(const std::shared_ptr<Services::Cards::CardModel>& card) {
    if (!card) return;
    PaintShowcase(card, true, true);
    // Only marked here: the choice is saved when the selection closes.
    _service.UpdateShowcasedCard(card);
}

// Takes the choice from the deck, where selecting marked it, paints it on the page and saves it.
// Without a showcased card, or with one that has no IAN, there is nothing to save.
Task<> NewCollectionDeckContentManager::OnCloseFavoriteCardSelection(CancellationToken token) {
    const auto deck = Deck();
    if (!deck || !deck->ShowcasedCard || deck->ShowcasedCard->IAN.value_or("").empty()) co_return;
    // A second owner, because the save below moves it away while the deck keeps its own pointer.
    auto card = deck->ShowcasedCard;
    PaintShowcase(card, false, true);
    auto& service = _service;
    BlockingCover cover(_loading);
    // Saved even when unchanged: closing is the one moment the choice reaches the server.
    co_await service.SaveFavoriteCardAsync(std::move(card), token);
}

// The preview flag picks the displayer inside the selection, otherwise the page's own is used. A
// repaint asks for the page's artwork without isFull; the selection and its closing ask for it
// with isFull. A missing card or displayer is skipped.
void NewCollectionDeckContentManager::PaintShowcase(const std::shared_ptr<Services::Cards::CardModel>& card, bool preview, bool isFull) {
    auto* displayer = preview ? _ui.FavoriteCardPreviewDisplayer() : _ui.FavoriteCardDisplayer();
    if (!card || !displayer) return;
    _display
        .DisplayArtworkAwaitable(card->IAN.value_or(""), displayer->ArtDisplayer(), isFull, false, false, DTO::TcgCommon::ECardSkin::ANIMATION_LEVEL_0,
                                 nullptr, true, {}, false)
        .Forget();
}

void NewCollectionDeckContentManager::OpenCardsEdition() { _deckEditionService.OpenSelection(Deck()); }

void NewCollectionDeckContentManager::ShowDeckLockedPopup(bool show) {
    _ui.ShowDeckLockedPopup(show);
    _deckLockedDisposable.Dispose();
    if (show) _deckLockedDisposable = _back.Subscribe([this] { _ui.ShowDeckLockedPopup(false); });
}

// A popup opened while another is registered replaces that one's handler. On closing, the hide
// action is simply dropped, since the popup is already on its way out.
void NewCollectionDeckContentManager::OnShowSettingsPopup(bool show, std::function<void()> hide) {
    _settingsDisposable.Dispose();
    if (show) _settingsDisposable = _back.Subscribe(std::move(hide));
}

void NewCollectionDeckContentManager::ShowToastMessage(const std::string& message, int sortingOrder) {
    _toast.ShowToast(Context::Toast::ToastModel(message, sortingOrder));
}

// The footer, the back key and a successful delete all end here. The flag is never reset, so only
// the first of them pushes the deck list; a second press during the scene change does nothing.
void NewCollectionDeckContentManager::OnQuit() {
    if (std::exchange(_left, true)) return;
    // Pushed: the push unloads the page, and its closing clears the deck for the next page. The list's
    // next page replaces the list and so returns the history to this page's entry.
    _nav.PushAsync(std::string(C::NEW_COLLECTION_DECK_SELECTION_SCENE)).Forget();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent
