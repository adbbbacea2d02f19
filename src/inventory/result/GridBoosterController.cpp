/*
 * Hides the booster template when the panel starts and switches the whole panel on or off on
 * request. Each call does nothing when its handle gives no object.
 */
#include "inventory/result/GridBoosterController.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Transition::OpeningResult {

void GridBoosterController::Start() {
    if (auto* image = _parts.BoosterTemplate.Get()) image->GetGameObject().SetActive(false);
}

void GridBoosterController::EnableBoosterPanel(bool state) {
    if (auto* panel = _parts.MainPanel.Get()) panel->SetActive(state);
}

void GridBoosterController::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.MainPanel, _parts.BoosterTemplate, _parts.Container, _parts.CountText);
}

}  // namespace VMR::Core::Scenes::Transition::OpeningResult
