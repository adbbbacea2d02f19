#pragma once

#include <memory>

#include "duel/scene/grid/ArrayGrid.h"
#include "duel/scene/grid/Coordinates.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"

namespace VMR::Platform {
class Material;
class MeshRenderer;
class Transform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::SlotSelection {

// The board's cell markers: one selector (an offered cell) and one selected marker (a chosen cell) per cell,
// cloned from the scene's two templates once the board's positions are known.
class PlaySlotSelectionController : public Platform::Behaviour {
public:
    using Coordinates = Play::Utils::Grid::Coordinates;
    static constexpr float ELEVATED_HEIGHT = 0.8f;
    static constexpr float FLAT_HEIGHT = 0.12f;
    static constexpr int32_t BOARD_SIZE = 4;

    struct Slot {
        Platform::Handle<Platform::MeshRenderer> Selector;
        Platform::Handle<Platform::MeshRenderer> Selected;
    };

    PlaySlotSelectionController() = default;
    // A clone keeps the templates and makes markers of its own.
    PlaySlotSelectionController(const PlaySlotSelectionController& other)
        : Behaviour(other),
          SelectorTemplate(other.SelectorTemplate),
          SelectorsContainer(other.SelectorsContainer),
          SelectedTemplate(other.SelectedTemplate),
          SelectedsContainer(other.SelectedsContainer) {}

    // Set by the scene's builder.
    Platform::Handle<Platform::MeshRenderer> SelectorTemplate;
    Platform::Handle<Platform::Transform> SelectorsContainer;
    Platform::Handle<Platform::MeshRenderer> SelectedTemplate;
    Platform::Handle<Platform::Transform> SelectedsContainer;

    // Both markers of the cell, inactive, at the given world position. A cell off the board is ignored.
    void Create(const Coordinates& cell, const Platform::Vector3& position);
    void SetMaterials(const Platform::Material& selector, const Platform::Material& selected);
    // A raised selector stands above a totem.
    void SetSelectorVisible(const Coordinates& cell, bool isVisible, bool isElevated);
    void SetSelectedVisible(const Coordinates& cell, bool isVisible);
    void Hide();

    // Absent before the first Create, or for a cell without markers.
    const Slot* SlotAt(const Coordinates& cell) const;

private:
    std::shared_ptr<Play::Utils::Grid::ArrayGrid<std::shared_ptr<Slot>>> _slots;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::SlotSelection
