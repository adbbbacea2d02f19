/*
 * Creates at most one slot effect per cell and passes visibility changes on to it. SetParts must
 * come before Create, which makes the 4 by 4 grid on first use and stores a handle to each copy at
 * its cell. SetVisible reads the same grid, so a cell that was never created is logged as an error
 * and otherwise left alone.
 */
#include "duel/board/world/affinities/view/PlayAffinitySlotsController.h"

#include "duel/board/world/affinities/view/PlayAffinitySlotWidget.h"
#include "duel/scene/parameters/PlayAffinityParameters.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "utils/CompositeFormat.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities::View {

// Defined here, where the slot widget is a complete type; the header only forward-declares it.
PlayAffinitySlotsController::~PlayAffinitySlotsController() = default;

void PlayAffinitySlotsController::SetParts(PlayAffinitySlotWidget& slotTemplate, Platform::Transform& container) {
    _template = slotTemplate;
    _container = container;
}

void PlayAffinitySlotsController::Start() {
    // Hides the template itself; the copies are switched on one by one through their widgets.
    if (_template) _template->GetGameObject().SetActive(false);
}

void PlayAffinitySlotsController::Create(const Platform::Vector3& position, const Coordinates& coordinates) {
    if (!_template || !_container) return;
    // The size is fixed, so coordinates must lie within four columns and four rows. Cells start
    // with empty handles, which the next check relies on.
    if (!_slots) _slots = std::make_unique<Play::Utils::Grid::ArrayGrid<Platform::Handle<PlayAffinitySlotWidget>>>(4, 4);
    // A cell shared by several links gets one slot.
    if (_slots->Item(coordinates)) return;
    // Parented to the container, so the position set below is relative to it.
    auto& copy = Platform::Instantiate(_template.Value(), &_container.Value());
    copy.GetGameObject().SetName(Core::Utils::CompositeFormat::Format("Slot : {0}", {coordinates.ToString()}).value_or("Slot"));
    copy.GetTransform().SetLocalPosition(position);
    // Matches the widget's initial hidden state, so the first show is seen as a change and plays
    // the sweep.
    copy.GetGameObject().SetActive(false);
    _slots->SetItem(coordinates, Platform::Handle<PlayAffinitySlotWidget>(&copy));
}

PlayAffinitySlotWidget* PlayAffinitySlotsController::Get(const Coordinates& coordinates) const {
    // Gives null both before the first Create and for a cell without a slot.
    return _slots ? _slots->Item(coordinates).Get() : nullptr;
}

void PlayAffinitySlotsController::SetVisible(const Coordinates& coordinates, bool isVisible, bool isPlayer,
                                             Root::Gameplay::Models::AffinityDirection direction) {
    auto* slot = Get(coordinates);
    // Missing parameters take this path too, so the message can appear for a cell that has a slot.
    if (!slot || !_parameters) {
        Core::Utils::Logging::Log::Error(
            Core::Utils::CompositeFormat::Format("Didn't find an affinity slot for {0}", {coordinates.ToString()}).value_or(""), LOG);
        return;
    }
    slot->SetVisible(isVisible, *_parameters, isPlayer, direction);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities::View
