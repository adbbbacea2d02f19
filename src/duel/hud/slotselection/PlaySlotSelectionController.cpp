/*
 * Keeps a 4 by 4 grid of marker pairs, cloned from two templates and switched on and off cell by
 * cell. Create has to run for a cell before its markers can be shown; until then the material and
 * visibility calls pass over it. Clones start inactive, so showing a marker only activates an
 * existing object and hiding it keeps it for the next selection.
 */
#include "duel/hud/slotselection/PlaySlotSelectionController.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::SlotSelection {

namespace {

// Returns an empty handle for an empty template, which later calls test for, so one kind of marker
// can be absent while the other still works.
Platform::Handle<Platform::MeshRenderer> CloneSlotMarker(const Platform::Handle<Platform::MeshRenderer>& original,
                                                         const Platform::Handle<Platform::Transform>& container,
                                                         const std::string& name, const Platform::Vector3& position) {
    if (!original) return nullptr;
    Platform::MeshRenderer& marker = Platform::Instantiate(*original, container.Get());
    Platform::GameObject& object = marker.GetGameObject();
    object.SetName(name);
    // Set after the clone has its parent, and in world space, so the container's own offset does
    // not shift the marker.
    object.GetTransform().SetPosition(position);
    object.SetActive(false);
    return marker;
}

void SetSlotMarkerActive(const Platform::Handle<Platform::MeshRenderer>& marker, bool isActive) {
    if (marker) marker->GetGameObject().SetActive(isActive);
}

}  // namespace

void PlaySlotSelectionController::Create(const Coordinates& cell, const Platform::Vector3& position) {
    // The grid is made on the first call; its absence is how the other methods know that no marker
    // exists yet.
    if (!_slots) _slots = std::make_shared<Play::Utils::Grid::ArrayGrid<std::shared_ptr<Slot>>>(BOARD_SIZE, BOARD_SIZE);
    // Valid coordinates run from 0 to 3, so (4, 0) is dropped here before anything is cloned.
    if (!_slots->Contains(cell)) return;
    auto slot = std::make_shared<Slot>();
    slot->Selector = CloneSlotMarker(SelectorTemplate, SelectorsContainer, "Selector " + cell.ToString(), position);
    slot->Selected = CloneSlotMarker(SelectedTemplate, SelectedsContainer, "Selected " + cell.ToString(), position);
    _slots->SetItem(cell, std::move(slot));
}

void PlaySlotSelectionController::SetMaterials(const Platform::Material& selector, const Platform::Material& selected) {
    if (!_slots) return;
    // One copy per call, shared by every marker of its kind, so later changes of the record stay out.
    auto selectorMaterial = std::make_shared<Platform::Material>(selector);
    auto selectedMaterial = std::make_shared<Platform::Material>(selected);
    for (int32_t y = 0; y < BOARD_SIZE; ++y)
        for (int32_t x = 0; x < BOARD_SIZE; ++x) {
            const auto& slot = _slots->Item(Coordinates(x, y));
            // Cells never passed to Create hold a null slot.
            if (!slot) continue;
            if (slot->Selector) slot->Selector->SetSharedMaterial(selectorMaterial);
            if (slot->Selected) slot->Selected->SetSharedMaterial(selectedMaterial);
        }
}

void PlaySlotSelectionController::SetSelectorVisible(const Coordinates& cell, bool isVisible, bool isElevated) {
    const Slot* slot = SlotAt(cell);
    if (!slot || !slot->Selector) return;
    Platform::Transform& transform = slot->Selector->GetGameObject().GetTransform();
    Platform::Vector3 local = transform.LocalPosition();
    // Replaces the height given in Create with one relative to the parent: 0.8 when elevated, 0.12
    // when flat. x and z are read back first and stay as placed.
    local.y = isElevated ? ELEVATED_HEIGHT : FLAT_HEIGHT;
    transform.SetLocalPosition(local);
    SetSlotMarkerActive(slot->Selector, isVisible);
}

// Unlike a selector, this marker keeps the height it got in Create.
void PlaySlotSelectionController::SetSelectedVisible(const Coordinates& cell, bool isVisible) {
    const Slot* slot = SlotAt(cell);
    if (slot) SetSlotMarkerActive(slot->Selected, isVisible);
}

// Switches off both markers of all 16 cells and brings the selectors back to the flat height.
void PlaySlotSelectionController::Hide() {
    if (!_slots) return;
    for (int32_t y = 0; y < BOARD_SIZE; ++y)
        for (int32_t x = 0; x < BOARD_SIZE; ++x) {
            SetSelectedVisible(Coordinates(x, y), false);
            SetSelectorVisible(Coordinates(x, y), false, false);
        }
}

// The grid owns the slot, so the pointer is for immediate use and must not be kept past a new
// Create for that cell.
const PlaySlotSelectionController::Slot* PlaySlotSelectionController::SlotAt(const Coordinates& cell) const {
    if (!_slots) return nullptr;
    return _slots->Item(cell).get();
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::SlotSelection
