#include "collection/decks/NewCollectionDeckContentController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/RichTextEscape.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {

using namespace Platform;

void NewCollectionDeckContentController::Awake() {
    if (auto* input = _parts.DeckNameInput.Get())
        _subscriptions.Add(input->OnEndEditAsObservable().Subscribe([this](const std::string& text) { _deckNameChanged.OnNext(text); }));
    for (size_t slot = 0; slot < _parts.BlastSlots.size(); ++slot)
        if (auto* button = _parts.BlastSlots[slot].Button.Get())
            _subscriptions.Add(button->OnClickAsObservable().Subscribe([this, slot](const Unit&) { _openBlastSelection.OnNext(static_cast<int>(slot)); }));
}

void NewCollectionDeckContentController::Clear() {
    _filledSlots = 0;
    for (auto& slot : _parts.CardSlots)
        if (auto* text = slot.Get()) text->SetText("");
}

Text* NewCollectionDeckContentController::GetNextEmptySlot() {
    if (_filledSlots >= _parts.CardSlots.size()) return nullptr;
    return _parts.CardSlots[_filledSlots++].Get();
}

void NewCollectionDeckContentController::SetDeckName(const std::optional<std::string>& name) {
    // The field shows its text without markup, so it holds the name as stored: a rename sends it back whole.
    if (auto* input = _parts.DeckNameInput.Get()) input->SetTextWithoutNotify(name.value_or(""));
}

void NewCollectionDeckContentController::SetBlastIcons(const std::shared_ptr<DeckModel::SpecialAttackList>& blasts, const std::string& levelText) {
    for (size_t slot = 0; slot < _parts.BlastSlots.size(); ++slot) {
        const auto& parts = _parts.BlastSlots[slot];
        const bool filled = blasts && slot < blasts->size() && (*blasts)[slot].has_value();
        if (auto* title = parts.Title.Get()) title->SetText(filled ? Utils::RichTextEscape::Escape((*blasts)[slot]->Title) : std::string("-"));
        if (auto* level = parts.Level.Get()) level->SetText((levelText.empty() ? std::string() : levelText + " ") + std::to_string(slot + 1));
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

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent
