/*
 * Applies the manager's values to the placed screen elements and holds no screen logic of its own.
 * Elements are reached through handles that are checked at each use, so a setter whose element is
 * gone does nothing.
 */
#include "collection/decks/NewCollectionBlastInfoUIController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/BlastWidget.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo::UI {

void NewCollectionBlastInfoUIController::SetBlastName(const std::string& text) {
    if (auto* name = _parts.BlastName.Get()) name->SetText(text);
}

void NewCollectionBlastInfoUIController::SetBlastDescription(const std::string& text) {
    if (auto* description = _parts.BlastDescription.Get()) description->SetText(text);
}

void NewCollectionBlastInfoUIController::SetUnlockDescription(const std::string& text) {
    if (auto* unlock = _parts.UnlockDescription.Get()) unlock->SetText(text);
}

void NewCollectionBlastInfoUIController::SetSeasonIcon(std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* icon = _parts.SeasonIcon.Get()) icon->SetSprite(std::move(sprite));
}

void NewCollectionBlastInfoUIController::EnableUnlockPanel(bool state) {
    if (auto* panel = _parts.UnlockPanel.Get()) panel->SetActive(state);
}

void NewCollectionBlastInfoUIController::SetAlphaOverlay(float alpha) {
    auto* overlay = _parts.VideoOverlay.Get();
    if (!overlay) return;
    // Reads the colour back first, so only the alpha changes and the tint set by the scene is
    // kept.
    Platform::Color color = overlay->GetColor();
    color.a = alpha;
    overlay->SetColor(color);
}

float NewCollectionBlastInfoUIController::GetAlphaOverlay() const {
    auto* overlay = _parts.VideoOverlay.Get();
    // A missing overlay reads as 0, the same as one fully faded out.
    return overlay ? overlay->GetColor().a : 0.0f;
}

Common::UI::Gameplay::BlastWidget* NewCollectionBlastInfoUIController::Widget(int index) const {
    // Null can mean an index out of range or a button that no longer exists, so callers check the
    // result either way.
    if (index < 0 || index >= static_cast<int>(_parts.BlastWidgets.size())) return nullptr;
    return _parts.BlastWidgets[static_cast<size_t>(index)].Get();
}

// Each handle in Parts has to be passed to the map; one added to the struct but not here would
// keep its old reference.
void NewCollectionBlastInfoUIController::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.BlastName, _parts.BlastDescription, _parts.UnlockDescription, _parts.UnlockPanel, _parts.SeasonIcon,
                 _parts.VideoOverlay, _parts.VideoRenderer);
    for (auto& widget : _parts.BlastWidgets) map.RemapAll(widget);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo::UI
