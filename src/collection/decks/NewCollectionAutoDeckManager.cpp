/*
 * Runs the automatic deck wizard from choosing elements to opening the saved deck. View events
 * move the current step forwards or back, and EnterStep then prepares the new step and refreshes
 * the view. Choices collect in the element list and in three blast slots until the last step,
 * where they go into one request for a deck; saving works on that result. A prefilled deck
 * shortens the route and supplies its name, its cards to keep and, when complete, its blasts.
 * Initialize must come first, and Dispose ends waiting work through cancellation tokens.
 */
#include "collection/decks/NewCollectionAutoDeckManager.h"

#include <algorithm>
#include <utility>

#include "cards/DeckSelectionWidget.h"
#include "cards/DisplayCardsService.h"
#include "cards/display/ArtworkDisplayerUI.h"
#include "cards/display/SquareCardUIDisplayer.h"
#include "cards/models/DeckModel.h"
#include "collection/decks/NewCollectionAutoDeckElementWidget.h"
#include "collection/decks/NewCollectionAutoDeckService.h"
#include "collection/decks/NewCollectionDeckBuilderService.h"
#include "collection/decks/NewCollectionDeckSAService.h"
#include "collection/decks/NewCollectionSAWidget.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionHeptagramService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "duel/hud/heptagram/PlayHeptagramWidget.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/BlockingCover.h"
#include "overlays/loading/LoadingService.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "utils/CompositeFormat.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck {

using namespace Platform;
using Extensions = Utils::Extensions::CancellationTokenSourceExtensions;
using C = NewCollectionConsts;
using Step = AutoDeckStepEnum;
using Services::Matchmaking::DeckSelectionWidget;

namespace AutoDeckTile {

// The tile shows what the deck holds; its blast icon is set by the caller.
void Fill(DeckSelectionWidget& tile, const DeckModel& deck) {
    tile.SetBox(deck.BoxAsset);
    tile.SetName(deck.Name.value_or(""));
    tile.SetInfo(deck.BoxInfoAsset);
    tile.SetPower(deck.TotalPower());
    // The artwork area opens only for a deck with a showcased card; the picture itself is loaded
    // by the caller.
    tile.ShowArt(deck.ShowcasedCard != nullptr);
    tile.ShowInfo(true);
}

}  // namespace AutoDeckTile

NewCollectionAutoDeckManager::NewCollectionAutoDeckManager(
    NewCollectionAutoDeckController& ui, NewCollectionAutoDeckService& autoDeck, NewCollectionDeckSAService& blasts,
    NewCollectionHeptagramService& heptagram, NewCollectionDeckBuilderService& builder, NewCollectionNavigationService& nav,
    NewCollectionConsultationService& consultation, Services::Cards::DisplayCardsService& display, Services::Audio::AudioService& audio,
    Services::Localization::LocalizationService& localization, Transition::Loading::LoadingService& loading, Services::Layout::LayoutService& layout,
    Services::Navigation::Back::BackService& back)
    : _ui(ui),
      _autoDeck(autoDeck),
      _blastPanel(blasts),
      _heptagram(heptagram),
      _builder(builder),
      _nav(nav),
      _consultation(consultation),
      _display(display),
      _audio(audio),
      _localization(localization),
      _loading(loading),
      _layout(layout),
      _back(back) {}

NewCollectionAutoDeckManager::~NewCollectionAutoDeckManager() { Dispose(); }

void NewCollectionAutoDeckManager::Initialize() {
    // Created before the save subscription, whose handler takes its token from here.
    _life = std::make_unique<CancellationTokenSource>();
    _disposables.Add(_ui.NextEvent().Subscribe([this](const Unit&) { OnNextStep(); }));
    _disposables.Add(_ui.BackEvent().Subscribe([this](const Unit&) { OnBackStep(); }));
    _disposables.Add(_ui.NameChangedEvent().Subscribe([this](const std::string& text) { OnNameChanged(text); }));
    _disposables.Add(_ui.SaveDeckEvent().Subscribe([this](const Unit&) { SaveAsync(_life->Token()).Forget(); }));
    _disposables.Add(_ui.OpenSavedDeckEvent().Subscribe([this](const Unit&) { OpenSavedDeck(); }));
    _disposables.Add(_heptagram.InitDoneEvent().Subscribe([this](const Unit&) { BindElementButtons(); }));
    // The wheel may have been filled before this scene's logic started.
    BindElementButtons();
    const auto& prefilled = _autoDeck.PrefilledAutoDeck;
    // The blast steps are skipped only when the prefilled deck lacks none of its blasts, but its
    // name is taken over in any case. A prefilled deck with a gap thus goes through Elements, the
    // three blast steps and Generated.
    _skipBlastSelection = prefilled && !prefilled->HasSpecialAttackMissing();
    _skipDeckName = prefilled != nullptr;
    _disposables.Add(_blastPanel.OnConfirmSAEvent().Subscribe([this](const NewCollectionDeckSAService::Confirmation& choice) {
        SaveBlastSelection(std::get<0>(choice), std::get<1>(choice), std::get<2>(choice));
    }));
    // The scene's back action does the same as the Back button: one step back, or out of the
    // wizard from the first step.
    _sceneBackDisposable = _back.Subscribe([this] { OnBackStep(); });
    _layout.ShowFooter(std::make_shared<Services::Layout::LayoutFooterModel>(std::nullopt));
    _disposables.Add(_layout.QuitEvent().Subscribe([this](const Unit&) { Leave(); }));
    // Every slot begins as SA_NONE with its own index as level, so a request can be built even if
    // a panel never offered a choice.
    for (int i = 0; i < 3; ++i) _blasts[static_cast<size_t>(i)] = BlastChoice{SpecialAttack::SA_NONE, i, nullptr};
    _stepCount = STEP_COUNT;
    _currentStep = Step::Elements;
    ShowStep();
}

void NewCollectionAutoDeckManager::Dispose() {
    // Runs once, though both the container and the destructor may call it.
    if (std::exchange(_disposed, true)) return;
    // Subscriptions go before the token sources, because the save handler dereferences _life and
    // must not be reached after that is released.
    _disposables.Dispose();
    _elementClicks.Dispose();
    Extensions::CancelAndDispose(_generation);
    Extensions::CancelAndDispose(_life);
    _sceneBackDisposable.Dispose();
    // The prefilled deck sits in a service outside this class; clearing it keeps the next run of
    // the wizard from starting with it.
    _autoDeck.SetPrefilledDeck(nullptr);
}

void NewCollectionAutoDeckManager::OnNextStep() {
    switch (_currentStep) {
        case Step::Elements:
            // With blasts to skip there is also a prefilled name, so the route goes straight to
            // the result.
            _currentStep = _skipBlastSelection ? Step::Generated : Step::BlastLevelOne;
            break;
        case Step::BlastLevelOne:
        case Step::BlastLevelTwo:
        case Step::BlastLevelThree:
            if (_currentStep == Step::BlastLevelThree)
                if (auto* tile = _ui.DeckWidget()) tile->SetBlast(_blasts[0].Icon);
            // Must happen before EnterStep, which moves the panel on to another level and with it
            // the selection read here.
            StorePanelSelection();
            if (_currentStep == Step::BlastLevelOne)
                _currentStep = Step::BlastLevelTwo;
            else if (_currentStep == Step::BlastLevelTwo)
                _currentStep = Step::BlastLevelThree;
            else
                _currentStep = _skipDeckName ? Step::Generated : Step::Name;
            break;
        case Step::Name:
            _currentStep = Step::Generated;
            break;
        case Step::Generated:
            return;
    }
    EnterStep();
}

// Retraces the route OnNextStep took, using the same skip flags. Nothing is read from the panel on
// the way back: an unconfirmed selection is stored by Next only.
void NewCollectionAutoDeckManager::OnBackStep() {
    switch (_currentStep) {
        case Step::Elements:
            Leave();
            return;
        case Step::BlastLevelOne:
            _currentStep = Step::Elements;
            break;
        case Step::BlastLevelTwo:
            _currentStep = Step::BlastLevelOne;
            break;
        case Step::BlastLevelThree:
            _currentStep = Step::BlastLevelTwo;
            break;
        case Step::Name:
            _currentStep = _skipBlastSelection ? Step::Elements : Step::BlastLevelThree;
            break;
        case Step::Generated:
            // With a prefilled deck the way back from the result leads to Elements if its blasts
            // were complete, otherwise to the third blast step.
            _currentStep = !_skipDeckName ? Step::Name : (_skipBlastSelection ? Step::Elements : Step::BlastLevelThree);
            break;
    }
    EnterStep();
}

void NewCollectionAutoDeckManager::EnterStep() {
    switch (_currentStep) {
        case Step::Elements:
            // Elements chosen earlier survive stepping back, so Next may be enabled straight away.
            _ui.SetNextInteractable(!_selectedElementsList.empty());
            break;
        case Step::BlastLevelOne:
        case Step::BlastLevelTwo:
        case Step::BlastLevelThree: {
            // The slot index, from 0 to 2: BlastLevelTwo gives 2 - 1 = 1.
            const int level = static_cast<int>(_currentStep) - static_cast<int>(Step::BlastLevelOne);
            _blastPanel.ShowPanel(true, level);
            // Returns the panel to the choice stored for this level, which is SA_NONE on a first
            // visit.
            _blastPanel.FocusSA(_blasts[static_cast<size_t>(level)].Sa);
            // The name step disables Next while the name is empty. Coming back from there would
            // otherwise leave this step with no way forward.
            if (_currentStep == Step::BlastLevelThree) _ui.SetNextInteractable(true);
            break;
        }
        case Step::Name:
            _ui.SetNextInteractable(!_ui.NameText().empty());
            break;
        case Step::Generated:
            _blastPanel.ShowPanel(false, 0);
            // Each arrival at this step generates again with the token of the renewed source,
            // since elements or blasts may have changed in between.
            _generation = Extensions::Renew(_generation);
            GenerateAsync(_generation->Token()).Forget();
            break;
    }
    ShowStep();
}

void NewCollectionAutoDeckManager::ShowStep() {
    // The number follows the enum, not the steps really visited: a route that skips blasts and
    // name jumps from 1 to 6. Should the format fail, the bare number is shown.
    const int value = static_cast<int>(_currentStep) + 1;
    const std::string progress =
        Utils::CompositeFormat::Format(STEP_FORMAT, {std::to_string(value), std::to_string(_stepCount)}).value_or(std::to_string(value));
    _ui.OnStepChanged(_localization.Get(STEP_KEY, {progress}), _currentStep);
}

void NewCollectionAutoDeckManager::SaveBlastSelection(SpecialAttack sa, int level, std::shared_ptr<Sprite> icon) {
    // Levels count from 0 here, and one outside the slots is ignored. A later choice for the same
    // level replaces the earlier one.
    if (level < 0 || level >= static_cast<int>(_blasts.size())) return;
    _blasts[static_cast<size_t>(level)] = BlastChoice{sa, level, std::move(icon)};
}

// Lets the player press Next without confirming: whatever the panel has selected counts as the
// choice for its level.
void NewCollectionAutoDeckManager::StorePanelSelection() {
    // A panel without blasts (its list failed to load) leaves the stored choice as it was.
    const auto* selected = _blastPanel.CurrentSelectedSA.Get();
    if (!selected) return;
    SaveBlastSelection(selected->GetID(), selected->GetLevel(), selected->GetIcon());
}

void NewCollectionAutoDeckManager::BindElementButtons() {
    // Cleared, not disposed: a disposed set would drop the new subscriptions at once.
    _elementClicks.Clear();
    // Runs again whenever the wheel reports that it is filled. Old subscriptions have to go first,
    // as a button heard twice would add its element and remove it again in one click.
    for (auto* widget : _ui.GetElementsWidget())
        if (auto* button = widget ? widget->Button() : nullptr)
            _elementClicks.Add(button->ClickEvent().Subscribe([this](const CardElement& element) { OnElementClicked(element); }));
}

// A click toggles the element: FIRE, WATER, FIRE leaves only WATER. The list keeps the order of
// choosing and goes into the request in that order.
void NewCollectionAutoDeckManager::OnElementClicked(CardElement element) {
    const auto found = std::find(_selectedElementsList.begin(), _selectedElementsList.end(), element);
    // Settled before the list changes, because push_back may invalidate both iterators.
    const bool chosen = found == _selectedElementsList.end();
    if (chosen) {
        _selectedElementsList.push_back(element);
        _audio.PlaySound(Services::Audio::AudioUiSounds::sfx_ui_click_global);
    } else {
        _selectedElementsList.erase(found);
        _audio.PlaySound(Services::Audio::AudioUiSounds::sfx_ui_click_close_global);
    }
    _ui.SetElementStat(element, chosen);
    _ui.SetNextInteractable(!_selectedElementsList.empty());
}

void NewCollectionAutoDeckManager::OnNameChanged(const std::string& text) {
    // The field can report changes in other steps too, where Next depends on something else.
    if (_currentStep == Step::Name) _ui.SetNextInteractable(!text.empty());
}

Task<> NewCollectionAutoDeckManager::GenerateAsync(CancellationToken token) {
    // The overlay outlives the scene: it closes however the generation ends.
    Transition::Loading::BlockingCover cover(_loading);
    _ui.ClearCards();
    // A copy of the pointer, because Dispose clears the service's own while this run may still be
    // waiting.
    const auto prefilled = _autoDeck.PrefilledAutoDeck;
    const std::string name = prefilled ? prefilled->Name.value_or("") : _ui.NameText();
    std::shared_ptr<DeckModel::SpecialAttackList> blasts;
    if (prefilled && _skipBlastSelection && prefilled->SpecialAttacks) {
        // The deck's own list: its levels become the numbers the request wants.
        blasts = prefilled->SpecialAttacks;
        // The list is shared with the prefilled deck, so these levels are written into that deck
        // as well. Levels in the request count from 1, unlike the slots: the entry at index 0
        // becomes level 1.
        for (size_t i = 0; i < blasts->size() && i < 3; ++i)
            if (auto& entry = (*blasts)[i]) entry->Level = static_cast<int32_t>(i) + 1;
    } else {
        blasts = std::make_shared<DeckModel::SpecialAttackList>();
        for (size_t i = 0; i < _blasts.size(); ++i) {
            SAModel model;
            // A slot without a choice is sent as SA_NONE rather than left out, which keeps the
            // list at one entry per level.
            model.Id = _blasts[i].Sa;
            model.Level = static_cast<int32_t>(i) + 1;
            blasts->push_back(model);
        }
    }
    // The cards of the prefilled deck, sent by id so that the request names what to keep. Cards
    // without an id cannot be named and are passed over.
    std::vector<std::string> keep;
    if (prefilled)
        for (const auto& card : prefilled->GetAllCardModels())
            if (card && card->Uuid) keep.push_back(*card->Uuid);
    auto request = _builder.GetAutoDeck(name, blasts, _selectedElementsList, std::move(keep), token);
    auto deck = co_await std::move(request);
    // Checked before any member or widget is touched, since the wizard may have been closed during
    // the wait.
    if (token.IsCancellationRequested()) co_return;
    // Stored even when null, so that after a failed run Save cannot pick up the deck of an earlier
    // one.
    _generatedAutoDeck = deck;
    if (!deck) {
        // Nothing to show and nothing to save.
        _ui.ShowSaveButton(false);
        co_return;
    }
    // The result takes over the identity of the prefilled deck, which is also the id that
    // OpenSavedDeck passes on.
    if (prefilled) deck->Uuid = prefilled->Uuid;
    auto* tile = _ui.DeckWidget();
    if (tile) AutoDeckTile::Fill(*tile, *deck);
    if (tile && deck->ShowcasedCard && deck->ShowcasedCard->IAN) {
        auto artwork = _display.DisplayArtworkAwaitable(*deck->ShowcasedCard->IAN, tile->Artwork(), false, false, false,
                                                        DTO::TcgCommon::ECardSkin::ANIMATION_LEVEL_0, nullptr, true);
        co_await std::move(artwork);
        if (token.IsCancellationRequested()) co_return;
    }
    // All cards start painting first and are then awaited together, so one slow card does not hold
    // up the start of the others. The cover stays until the last is done.
    std::vector<Task<>> paintings;
    for (const auto& card : deck->GetAllCardModels()) {
        auto* view = _ui.AddDeckCard(card);
        if (view) paintings.push_back(_display.DisplayCardAsync(card, view, true, token, std::nullopt, std::nullopt, std::nullopt, true));
    }
    auto all = WhenAll(std::move(paintings));
    co_await std::move(all);
}

Task<> NewCollectionAutoDeckManager::SaveAsync(CancellationToken token) {
    // Held locally, so that the tile filled below shows the deck that was sent, even if the member
    // changes during the wait.
    const auto deck = _generatedAutoDeck;
    if (!deck) co_return;
    Transition::Loading::BlockingCover cover(_loading);
    auto request = _builder.SaveAutoDeckAsync(deck, _autoDeck.PrefilledAutoDeck, token);
    const auto response = co_await std::move(request);
    // Closed before the saved tile is built, so its artwork loads without blocking the screen.
    cover.Close();
    // On failure the wizard stays at the result with the deck still held, so saving can be tried
    // again.
    if (token.IsCancellationRequested() || !response || !response->IsSuccess()) co_return;
    _layout.ShowFooter(nullptr);
    _ui.ShowSavedDeck();
    auto* saved = _ui.SavedDeckWidget();
    if (!saved) co_return;
    AutoDeckTile::Fill(*saved, *deck);
    saved->SetBlast(_blasts[0].Icon);
    if (deck->ShowcasedCard && deck->ShowcasedCard->IAN) {
        auto artwork = _display.DisplayArtworkAwaitable(*deck->ShowcasedCard->IAN, saved->Artwork(), false, false, false,
                                                        DTO::TcgCommon::ECardSkin::ANIMATION_LEVEL_0, nullptr, true);
        co_await std::move(artwork);
    }
}

void NewCollectionAutoDeckManager::OpenSavedDeck() {
    // Opening the deck and leaving share the _left flag: the first of the two wins, and a second
    // click starts no second navigation.
    if (!_generatedAutoDeck || _left) return;
    _left = true;
    // Set before the navigation starts, so the scene that opens can already find which deck to
    // show.
    _consultation.SetDeckOpen(_generatedAutoDeck->Uuid);
    _nav.ReplaceAsync(std::string(C::NEW_COLLECTION_DECK_CONTENT_SCENE)).Forget();
}

void NewCollectionAutoDeckManager::Leave() {
    if (_left) return;
    _left = true;
    _nav.PushAsync(_autoDeck.PreviousSceneName).Forget();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck
