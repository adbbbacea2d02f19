/*
 * Turns the deck page's widgets into events and plain setters. Awake subscribes to the buttons,
 * the name field and the scroll view, and passes most input on through subjects, while two popups
 * are closed right here. The setters go the other way and write to the widgets without raising
 * those subjects. Every part is looked up through its handle and skipped when null, so a page
 * without some part still works. Card slots are filled by calling Clear and then GetNextEmptySlot
 * once per card.
 */
#include "collection/decks/NewCollectionDeckContentController.h"

#include "cards/display/NewCardUIDisplayer.h"
#include "cards/display/SquareCardUIDisplayer.h"
#include "collection/decks/NewCollectionDeckCardSlotWidget.h"
#include "collection/decks/NewCollectionDeckContentFavoriteCardPoolContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"
#include "ui/widgets/ExtendedScrollRect.h"
#include "utils/CompositeFormat.h"
#include "utils/RichTextEscape.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {

using namespace Platform;

// Reads the parts once, so SetParts has to come first: a button put in later gets no subscription.
// The callbacks capture this, which is why they are all collected in _subscriptions and disposed
// in both OnDestroy and the destructor.
void NewCollectionDeckContentController::Awake() {
    if (auto* input = _parts.DeckNameInput.Get())
        // Submit only: leaving the field by a tap elsewhere or by Escape saves nothing.
        _subscriptions.Add(input->OnSubmit().AsObservable().Subscribe([this](const std::string& text) { _deckNameChanged.OnNext(text); }));
    // Both buttons of a blast slot report the same index, so it makes no difference to the
    // listener whether the slot was filled or empty. The index is captured by value, as the loop
    // variable is gone when the click comes.
    for (size_t slot = 0; slot < _parts.BlastSlots.size(); ++slot)
        for (auto* button : {_parts.BlastSlots[slot].Button.Get(), _parts.BlastSlots[slot].EditBtn.Get()})
            if (button)
                _subscriptions.Add(button->OnClickAsObservable().Subscribe([this, slot](const Unit&) { _openBlastSelection.OnNext(static_cast<int>(slot)); }));
    if (auto* close = _parts.CloseDeckListFullBtn.Get())
        _subscriptions.Add(close->OnClickAsObservable().Subscribe([this](const Unit&) { ShowDeckListFullPopup(false); }));
    // Only reported, unlike the full-list popup above: this one stays open until someone calls
    // ShowDeckLockedPopup(false).
    if (auto* close = _parts.CloseDeckLockedPopupBtn.Get())
        _subscriptions.Add(close->OnClickAsObservable().Subscribe([this](const Unit&) { _closeDeckLocked.OnNext(Unit{}); }));
    // A drag of the card list that ends over the editor button must not open the editor.
    if (auto* scroll = _parts.CardsScroll.Get()) {
        using PointerRef = Core::Scenes::Common::UI::ExtendedScrollRect::PointerRef;
        _subscriptions.Add(scroll->BeginDragEvent().Subscribe([this](const PointerRef&) {
            // Looked up again on each drag rather than captured, so a button that is gone by then
            // is skipped.
            if (auto* edit = _parts.OpenCardsEditionBtn.Get()) edit->SetInteractable(false);
        }));
        _subscriptions.Add(scroll->EndDragEvent().Subscribe([this](const PointerRef&) {
            if (auto* edit = _parts.OpenCardsEditionBtn.Get()) edit->SetInteractable(true);
        }));
    }
    if (auto* edit = _parts.OpenCardsEditionBtn.Get()) {
        // Starts in the state that the end of a drag restores, so the button takes taps before the
        // first drag.
        edit->SetInteractable(true);
        _subscriptions.Add(edit->OnClickAsObservable().Subscribe([this](const Unit&) { _openCardsEdition.OnNext(Unit{}); }));
    }
    if (auto* open = _parts.HeptagramBtn.Get())
        _subscriptions.Add(open->OnClickAsObservable().Subscribe([this](const Unit&) { _showHeptagram.OnNext(Unit{}); }));
    if (auto* background = _parts.HeptagramBackgroundBtn.Get())
        _subscriptions.Add(background->LeftClickEvent().Subscribe([this](const Core::UI::ClickEvent&) { _hideHeptagram.OnNext(Unit{}); }));
    for (auto* edit : {_parts.FavoriteCardMainEditBtn.Get(), _parts.FavoriteCardEditBtn.Get()})
        if (edit) _subscriptions.Add(edit->OnClickAsObservable().Subscribe([this](const Unit&) { _openFavoriteCardSelection.OnNext(Unit{}); }));
    if (auto* close = _parts.CloseFavoriteCardSelectionBtn.Get())
        _subscriptions.Add(close->OnClickAsObservable().Subscribe([this](const Unit&) { _closeFavoriteCardSelection.OnNext(Unit{}); }));
    if (auto* close = _parts.CloseNoCardsForShowcasedSelectionPopupBtn.Get())
        _subscriptions.Add(close->OnClickAsObservable().Subscribe([this](const Unit&) { ShowNoCardsForShowcasedSelectionPopup(false); }));
    // Only the drawing is reset here; the slots' flags already start as empty.
    for (auto& slot : _parts.CardSlots)
        if (auto* widget = slot.Get())
            if (auto* displayer = widget->CardDisplayer()) displayer->DisplayEmpty();
}

// Run this before filling the page with another deck, or GetNextEmptySlot goes on from the slots
// still taken. The card count warning, the element wheel and the popups are not touched and keep
// their state.
void NewCollectionDeckContentController::Clear() {
    if (auto* input = _parts.DeckNameInput.Get()) input->SetTextWithoutNotify("");
    SetFavoriteCardDisplayState(false);
    // Three entries without a blast, not a null or empty list: SetBlastIcons returns at once for
    // those and would leave the previous deck's icons on show.
    SetBlastIcons(std::make_shared<DeckModel::SpecialAttackList>(3), "");
    for (auto& slot : _parts.CardSlots) {
        auto* widget = slot.Get();
        if (!widget) continue;
        // Flag and drawing are reset separately, since the widget's Clear does not reach its
        // displayer.
        widget->Clear();
        if (auto* displayer = widget->CardDisplayer()) displayer->DisplayEmpty();
    }
    SetDeckPower("0");
    // Same form as CARD_COUNT_FORMAT with 0 filled in, so the two must change together.
    SetDeckCardCount("0/30");
}

// Finding a slot also claims it, so call this only when a card will be put there. After Clear, the
// first call returns the first slot, the second call the next one, and with thirty slots the 31st
// call returns null, which the caller has to handle. Null entries in the list are passed over.
NewCollectionDeckCardSlotWidget* NewCollectionDeckContentController::GetNextEmptySlot() {
    for (auto& slot : _parts.CardSlots) {
        auto* widget = slot.Get();
        if (!widget || !widget->IsEmpty()) continue;
        widget->SetIsEmpty(false);
        return widget;
    }
    return nullptr;
}

void NewCollectionDeckContentController::SetDeckName(const std::optional<std::string>& name) {
    // The field shows its text without markup, so it holds the name as stored: a rename sends it back whole.
    if (auto* input = _parts.DeckNameInput.Get()) input->SetTextWithoutNotify(name.value_or(""));
}

void NewCollectionDeckContentController::SetBlastIcons(const std::shared_ptr<DeckModel::SpecialAttackList>& blasts, const std::string& levelLocKey) {
    if (!blasts || blasts->empty()) return;
    for (size_t slot = 0; slot < _parts.BlastSlots.size(); ++slot) {
        const auto& parts = _parts.BlastSlots[slot];
        // Points into the caller's list, which the shared pointer keeps alive during the call. A
        // list shorter than the slots is fine: with two blasts and three slots, slot 2 gets null
        // and is drawn as empty.
        const SAModel* blast = slot < blasts->size() && (*blasts)[slot].has_value() ? &*(*blasts)[slot] : nullptr;
        if (auto* empty = parts.EmptyContainer.Get()) empty->SetActive(!blast);
        if (auto* filled = parts.FilledContainer.Get()) filled->SetActive(blast != nullptr);
        // An empty slot gets a null sprite, so the icon of an earlier blast does not linger.
        if (auto* image = parts.Img.Get()) image->SetSprite(blast ? blast->Icon : nullptr);
        // The title is escaped because this text reads markup, so a tag-like piece of a name shows
        // as written. The dash stands for no blast.
        if (auto* title = parts.Title.Get()) title->SetText(blast ? Utils::RichTextEscape::Escape(blast->Title) : std::string("-"));
        const std::string number = std::to_string(slot + 1);
        // levelLocKey is used directly as the format, so it must already be the localized text.
        // Slot 0 puts in "1"; if formatting yields nothing, the bare number is shown. Empty slots
        // get their level too.
        if (auto* level = parts.Level.Get()) level->SetText(Utils::CompositeFormat::Format(levelLocKey, {number}).value_or(number));
        if (auto* warning = parts.Warning.Get()) warning->SetActive(!blast);
    }
}

void NewCollectionDeckContentController::SetDeckPower(const std::string& text) {
    if (auto* power = _parts.DeckPowerText.Get()) power->SetText(text);
}

void NewCollectionDeckContentController::SetDeckCardCount(const std::string& text) {
    if (auto* count = _parts.CardCountText.Get()) count->SetText(text);
}

void NewCollectionDeckContentController::ShowCardCountWarning(bool show) {
    if (auto* warning = _parts.CardCountWarning.Get()) warning->GetGameObject().SetActive(show);
}

void NewCollectionDeckContentController::ShowDeckListFullPopup(bool show) {
    if (auto* popup = _parts.DeckListFullPopupContainer.Get()) popup->SetActive(show);
}

void NewCollectionDeckContentController::ShowDeckLockedPopup(bool show) {
    if (auto* popup = _parts.DeckLockedPopupContainer.Get()) popup->SetActive(show);
}

void NewCollectionDeckContentController::ShowHeptagram(bool show) {
    if (auto* wheel = _parts.HeptagramContainer.Get()) wheel->SetActive(show);
}

// Flips both containers together so that only one is visible. The card itself is not drawn here;
// that goes through FavoriteCardDisplayer.
void NewCollectionDeckContentController::SetFavoriteCardDisplayState(bool hasCard) {
    if (auto* empty = _parts.FavoriteCardEmptyStateContainer.Get()) empty->SetActive(!hasCard);
    if (auto* filled = _parts.FavoriteCardFilledStateContainer.Get()) filled->SetActive(hasCard);
}

void NewCollectionDeckContentController::ShowFavoriteCardSelection(bool show) {
    if (auto* selection = _parts.FavoriteCardSelectionContainer.Get()) selection->SetActive(show);
}

void NewCollectionDeckContentController::ShowNoCardsForShowcasedSelectionPopup(bool show) {
    if (auto* popup = _parts.NoCardsForShowcasedSelectionPopupContainer.Get()) popup->SetActive(show);
}

// Null when the part is not set, as with the two getters below, so callers must check.
Services::Cards::NewCardUIDisplayer* NewCollectionDeckContentController::FavoriteCardDisplayer() const { return _parts.FavoriteCardDisplayer.Get(); }

Services::Cards::NewCardUIDisplayer* NewCollectionDeckContentController::FavoriteCardPreviewDisplayer() const {
    return _parts.FavoriteCardPreviewDisplayer.Get();
}

NewCollectionDeckContentFavoriteCardPoolContainer* NewCollectionDeckContentController::FavoriteCardPooler() const {
    return _parts.FavoriteCardPooler.Get();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent
