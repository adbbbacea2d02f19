/*
 * Writes the summary's values into the scene objects held in _parts and switches from the cards
 * panel to the summary panel. Every call fetches its object from the handle anew and skips the
 * step when the handle yields null, so one absent part does not stop the others from being
 * updated.
 */
#include "inventory/result/OpeningResultUIController.h"

#include "inventory/result/OpeningPoolContainer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Transition::OpeningResult {

void OpeningResultUIController::Start() {
    if (auto* pooler = _parts.Pooler.Get()) pooler->Init();
}

void OpeningResultUIController::SetOpenButtonText(const std::string& text) {
    if (auto* label = _parts.OpenBtnText.Get()) label->SetText(text);
}

// The row indexes the array unchecked, so it must be below RowCount. The text is written for a
// hidden row too: a count of 0 hides the row and leaves "0" in it.
void OpeningResultUIController::SetRow(Row row, int count) {
    const SummaryRow& entry = _parts.Rows[static_cast<size_t>(row)];
    if (auto* object = entry.Object.Get()) object->SetActive(count > 0);
    if (auto* text = entry.Count.Get()) text->SetText(std::to_string(count));
}

void OpeningResultUIController::ShowSeparator(bool visible) {
    if (auto* separator = _parts.Separator.Get()) separator->SetActive(visible);
}

void OpeningResultUIController::SetTotal(const std::string& text) {
    if (auto* label = _parts.TotalCountText.Get()) label->SetText(text);
}

void OpeningResultUIController::ShowSummaryPanel() {
    if (auto* cards = _parts.CardsContainer.Get()) cards->SetActive(false);
    if (auto* summary = _parts.SummaryContainer.Get()) summary->SetActive(true);
    if (auto* button = _parts.PreviousBtn.Get()) button->GetGameObject().SetActive(false);
    if (auto* button = _parts.NextBtn.Get()) button->GetGameObject().SetActive(false);
    if (auto* button = _parts.OpenBtn.Get()) button->SetInteractable(true);
}

// A handle added to Parts needs a place here as well, or it is not remapped with the rest; the
// rows' handles go through the loop.
void OpeningResultUIController::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.CardsContainer, _parts.SummaryContainer, _parts.OpenBtn, _parts.OpenBtnText, _parts.PreviousBtn, _parts.NextBtn,
                 _parts.Separator, _parts.TotalCountText, _parts.Pooler);
    for (SummaryRow& row : _parts.Rows) map.RemapAll(row.Object, row.Count);
}

}  // namespace VMR::Core::Scenes::Transition::OpeningResult
