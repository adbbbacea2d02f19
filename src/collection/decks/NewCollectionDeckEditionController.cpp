/*
 * Turns button clicks into events and applies what its caller sets on the screen's parts, skipping
 * a part whose handle is empty. Awake wires the fixed buttons for the life of the view, while the
 * deck slots are made and dropped again with each redraw. That is why there are two groups of
 * subscriptions: ClearSelection empties the slots' group, and OnDestroy ends both. A redraw calls
 * ClearSelection first and then CreateWidgetForDeck once per slot.
 */
#include "collection/decks/NewCollectionDeckEditionController.h"

#include "cards/display/SquareCardUIDisplayer.h"
#include "collection/decks/NewCollectionDeckEditionCardsPoolContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckEdition {

using namespace Platform;

void NewCollectionDeckEditionController::Awake() {
    // The inner callback keeps a reference to the subject, so forward may be given members of this
    // view but not a local subject.
    const auto forward = [this](const Handle<Button>& button, Subject<Unit>& subject) {
        if (auto* target = button.Get()) _subscriptions.Add(target->OnClickAsObservable().Subscribe([&subject](const Unit&) { subject.OnNext(Unit{}); }));
    };
    forward(_parts.ResetBtn, _reset);
    forward(_parts.AutoDeckBtn, _autoDeck);
    forward(_parts.SaveBtn, _save);
    forward(_parts.FilterBtn, _openFilters);
    forward(_parts.CloseDeckLockedPopupBtn, _closeDeckLocked);
    if (auto* open = _parts.HeptagramBtn.Get())
        _subscriptions.Add(open->OnClickAsObservable().Subscribe([this](const Unit&) { ShowHeptagram(true); }));
    if (auto* background = _parts.HeptagramBackgroundBtn.Get())
        _subscriptions.Add(background->LeftClickEvent().Subscribe([this](const Core::UI::ClickEvent&) { ShowHeptagram(false); }));
    // Save starts hidden and waits for the caller to report a change.
    ShowSaveDeckButton(false);
    // The template stays in the scene as the source of copies; CreateWidgetForDeck switches each
    // copy on.
    if (auto* slot = _parts.SlotTemplate.Get()) slot->GetGameObject().SetActive(false);
}

void NewCollectionDeckEditionController::OnDestroy() {
    _slotSubscriptions.Dispose();
    _subscriptions.Dispose();
}

void NewCollectionDeckEditionController::ShowSaveDeckButton(bool show) {
    if (auto* save = _parts.SaveBtn.Get()) save->GetGameObject().SetActive(show);
}

void NewCollectionDeckEditionController::ShowNoCardsFound(bool show) {
    if (auto* panel = _parts.NoCardsFoundPanel.Get()) panel->SetActive(show);
}

// The event goes out on closing too, and also when the caller itself asks for it, so a listener
// can tie its back handling to the wheel's state whichever way it was closed.
void NewCollectionDeckEditionController::ShowHeptagram(bool show) {
    if (auto* wheel = _parts.HeptagramContainer.Get()) wheel->SetActive(show);
    _showHeptagram.OnNext(show);
}

void NewCollectionDeckEditionController::ShowDeckLockedPopup(bool show) {
    if (auto* popup = _parts.DeckLockedPopup.Get()) popup->SetActive(show);
}

void NewCollectionDeckEditionController::EnableAutoDeckButton(bool enabled) {
    if (auto* button = _parts.AutoDeckBtn.Get()) button->SetInteractable(enabled);
}

void NewCollectionDeckEditionController::SetDeckPower(const std::string& text) {
    if (auto* power = _parts.DeckPowerText.Get()) power->SetText(text);
}

void NewCollectionDeckEditionController::SetCardCount(const std::string& text) {
    if (auto* count = _parts.CardCountText.Get()) count->SetText(text);
}

// Returns null when the template or the container is missing, so callers must check. The click
// callback holds the card, and an empty slot sends null on click.
Services::Cards::SquareCardUIDisplayer* NewCollectionDeckEditionController::CreateWidgetForDeck(const CardPtr& card) {
    auto* slotTemplate = _parts.SlotTemplate.Get();
    auto* container = _parts.SlotContainer.Get();
    if (!slotTemplate || !container) return nullptr;
    auto& slot = Platform::Instantiate(*slotTemplate, container);
    slot.GetGameObject().SetActive(true);
    _slots.emplace_back(&slot);
    if (auto* clickable = slot.GetParts().Clickable.Get())
        _slotSubscriptions.Add(clickable->LeftClickEvent().Subscribe([this, card](const Core::UI::ClickEvent&) { _clickOnSelected.OnNext(card); }));
    return &slot;
}

void NewCollectionDeckEditionController::ClearSelection() {
    // Cleared rather than disposed, since the same group takes the subscriptions of the next set
    // of slots. The clicks are cut before the slots go.
    _slotSubscriptions.Clear();
    for (auto& handle : _slots)
        if (auto* slot = handle.Get()) {
            // Out of the strip's layout at once; the object itself goes at the end of the frame.
            slot->GetGameObject().SetActive(false);
            Platform::Destroy(slot->GetGameObject());
        }
    _slots.clear();
}

NewCollectionDeckEditionCardsPoolContainer* NewCollectionDeckEditionController::CardListPooler() const { return _parts.CardListPooler.Get(); }

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckEdition
