/*
 * Turns the wizard's widgets into events and puts the state it is told to show on them, without
 * deciding which step comes next. Awake forwards clicks and name edits into subjects, and the
 * manager listens to those and calls back to switch containers, mark elements, add cards or enable
 * buttons. A part that is not set is skipped, so a view with gaps still runs. Cards made here are
 * remembered until they are cleared.
 */
#include "collection/decks/NewCollectionAutoDeckController.h"

#include <cmath>

#include "cards/display/SquareCardUIDisplayer.h"
#include "collection/decks/NewCollectionAutoDeckElementStatWidget.h"
#include "collection/decks/NewCollectionAutoDeckElementWidget.h"
#include "cards/DeckSelectionWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck {

using namespace Platform;
using Services::Cards::SquareCardUIDisplayer;
using Services::Matchmaking::DeckSelectionWidget;

// The inner handler captures the subject by reference, so only members may be passed to forward: a
// local subject would be gone by the first click. The subscriptions end in OnDestroy.
void NewCollectionAutoDeckController::Awake() {
    const auto forward = [this](const Handle<Button>& button, Subject<Unit>& subject) {
        if (auto* target = button.Get()) _subscriptions.Add(target->OnClickAsObservable().Subscribe([&subject](const Unit&) { subject.OnNext(Unit{}); }));
    };
    forward(_parts.NextButton, _next);
    forward(_parts.BackButton, _back);
    forward(_parts.SaveDeckButton, _save);
    forward(_parts.OpenSavedDeckButton, _openSaved);
    if (auto* input = _parts.NameInput.Get())
        _subscriptions.Add(input->OnValueChangedAsObservable().Subscribe([this](const std::string& text) { _nameChanged.OnNext(text); }));
}

// The card template is only a source for copies and must not show as a card itself. Next starts
// disabled because no element is chosen yet.
void NewCollectionAutoDeckController::Start() {
    if (auto* card = _parts.CardTemplate.Get()) card->GetGameObject().SetActive(false);
    if (auto* deck = _parts.DeckWidget.Get()) deck->ShowArt(false);
    SetNextInteractable(false);
}

void NewCollectionAutoDeckController::OnDestroy() { _subscriptions.Dispose(); }

// Sets each step container's visibility on every call, so steps can be entered in any order,
// backwards too. The saved deck's container is not touched here; ShowSavedDeck opens it.
void NewCollectionAutoDeckController::OnStepChanged(const std::string& stepText, AutoDeckStepEnum step) {
    if (auto* text = _parts.StepText.Get()) text->SetText(stepText);
    const auto show = [](const Handle<GameObject>& object, bool visible) {
        if (auto* target = object.Get()) target->SetActive(visible);
    };
    // The three blast steps share one container; the level shown inside it is the blast panel's
    // matter.
    const bool blast = step == AutoDeckStepEnum::BlastLevelOne || step == AutoDeckStepEnum::BlastLevelTwo || step == AutoDeckStepEnum::BlastLevelThree;
    const bool generated = step == AutoDeckStepEnum::Generated;
    show(_parts.ElementsContainer, step == AutoDeckStepEnum::Elements);
    show(_parts.BlastContainer, blast);
    show(_parts.NameContainer, step == AutoDeckStepEnum::Name);
    show(_parts.GeneratedDeckContainer, generated);
    show(_parts.DeckContainer, step != AutoDeckStepEnum::Elements);
    if (auto* next = _parts.NextButton.Get()) next->GetGameObject().SetActive(!generated);
    // Next and Save swap places on the last step. The manager hides Save again when a generation
    // yields no deck.
    ShowSaveButton(generated);
}

// Zero or less is answered first, which also keeps the division away from zero. Rounding is to the
// nearest whole, halves upwards: eight elements give 12.5 and so "13%". The shares need not add up
// to 100: six at 17% make 102.
std::string NewCollectionAutoDeckController::ShareText(int selectedCount) {
    if (selectedCount <= 0) return NewCollectionAutoDeckElementStatWidget::NO_SHARE;
    return std::to_string(std::lround(100.0 / static_cast<double>(selectedCount))) + "%";
}

void NewCollectionAutoDeckController::SetElementStat(CardElement element, bool selected) {
    for (auto& handle : _parts.ElementStats) {
        auto* stat = handle.Get();
        if (!stat || stat->Element != element) continue;
        stat->SetSelected(selected);
        break;
    }
    // Counted afresh from the widgets rather than kept as a number, so repeating a call with the
    // same state changes nothing. With two marked, both read "50%"; marking a third rewrites all
    // three to "33%".
    int count = 0;
    for (auto& handle : _parts.ElementStats)
        if (auto* stat = handle.Get(); stat && stat->IsSelected) ++count;
    const std::string share = ShareText(count);
    for (auto& handle : _parts.ElementStats)
        if (auto* stat = handle.Get()) stat->SetShare(stat->IsSelected ? share : NewCollectionAutoDeckElementStatWidget::NO_SHARE);
}

// Returns the new card for the caller to paint, or null when the template or the container is
// missing. The copy is switched on because its template was hidden in Start.
SquareCardUIDisplayer* NewCollectionAutoDeckController::AddDeckCard(const CardPtr&) {
    auto* source = _parts.CardTemplate.Get();
    auto* parent = _parts.CardContainer.Get();
    if (!source || !parent) return nullptr;
    SquareCardUIDisplayer& card = Instantiate(*source, parent);
    card.GetGameObject().SetActive(true);
    _cards.emplace_back(&card);
    return &card;
}

// Destroys the copies before forgetting them, as the list is the way back to them. Must run before
// a new deck is added, or its cards would join the old ones.
void NewCollectionAutoDeckController::ClearCards() {
    for (auto& handle : _cards)
        if (auto* card = handle.Get()) Destroy(card->GetGameObject());
    _cards.clear();
}

void NewCollectionAutoDeckController::ShowSavedDeck() {
    if (auto* saved = _parts.SavedDeckContainer.Get()) saved->SetActive(true);
}

std::vector<NewCollectionAutoDeckElementWidget*> NewCollectionAutoDeckController::GetElementsWidget() const {
    auto* container = _parts.ElementsButtonContainer.Get();
    if (!container) return {};
    return container->GetGameObject().GetComponentsInChildren<NewCollectionAutoDeckElementWidget>();
}

void NewCollectionAutoDeckController::SetNextInteractable(bool interactable) {
    if (auto* next = _parts.NextButton.Get()) next->SetInteractable(interactable);
}

void NewCollectionAutoDeckController::ShowSaveButton(bool show) {
    if (auto* save = _parts.SaveDeckButton.Get()) save->GetGameObject().SetActive(show);
}

std::string NewCollectionAutoDeckController::NameText() const {
    const auto* input = _parts.NameInput.Get();
    return input ? input->GetText() : std::string();
}

DeckSelectionWidget* NewCollectionAutoDeckController::DeckWidget() const { return _parts.DeckWidget.Get(); }
DeckSelectionWidget* NewCollectionAutoDeckController::SavedDeckWidget() const { return _parts.SavedDeckWidget.Get(); }

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck
