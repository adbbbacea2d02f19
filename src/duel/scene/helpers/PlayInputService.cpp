/*
 * Holds the hovered slot as an observable value and turns it, or else a ray cast from the pointer,
 * into the world position of a preview. SetSlot and ClearSlot publish the slot; GetPreviewPosition
 * reads the current one and asks the board and totem services whether its cell suits the filter.
 * The camera is looked up on first need and kept for later ray casts.
 */
#include "duel/scene/helpers/PlayInputService.h"

#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/services/PlayTotemsService.h"
#include "platform/app/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

PlayInputService::PlayInputService(Gameplay::Services::PlayBoardService& board,
                                   Gameplay::Services::PlayTotemsService& totem)
    : _board(board),
      _totem(totem),
      // Made here as well, so that a view that subscribes before the container's start reads no slot.
      _hoveredSlot(std::make_unique<Platform::ReactiveProperty<Slot>>()) {}

PlayInputService::~PlayInputService() = default;

void PlayInputService::Initialize() {}

void PlayInputService::Dispose() {
    _hoveredSlot->Dispose();
}

void PlayInputService::SetSlot(const Play::Utils::Grid::Coordinates& coordinates,
                               const Platform::Vector3& position) {
    _hoveredSlot->SetValue(std::make_shared<const PlayInputModel>(coordinates, position));
}

void PlayInputService::ClearSlot() {
    _hoveredSlot->SetValue(nullptr);
}

Platform::Vector3 PlayInputService::GetPreviewPosition(PreviewFilter filter) {
    // The verdict is dropped here, so callers of this overload cannot tell a slot's position from
    // a ray cast's.
    bool isConformToFilter = false;
    return GetPreviewPosition(filter, isConformToFilter);
}

Platform::Vector3 PlayInputService::GetPreviewPosition(PreviewFilter filter, bool& isConformToFilter) {
    // Answered before the slot is read, so None conforms even with nothing hovered. All, by
    // contrast, still needs a hovered slot.
    if (filter == PreviewFilter::None) {
        isConformToFilter = true;
        return GetRaycastHit();
    }
    // Held for the call: a hover change from inside the ray cast cannot take the slot away.
    const Slot slot = _hoveredSlot->Value();
    // The null test must come first, since the cell is read through the slot.
    isConformToFilter = slot && Conforms(filter, slot->Coordinates);
    return isConformToFilter ? slot->Position : GetRaycastHit();
}

bool PlayInputService::Conforms(PreviewFilter filter, const Play::Utils::Grid::Coordinates& cell) const {
    // Roots do not take a cell: a card may be played onto one.
    const bool hasCard = _board.Cards().Item(cell) != nullptr;
    switch (filter) {
        case PreviewFilter::All:
            return true;
        case PreviewFilter::Card:
            return hasCard;
        case PreviewFilter::FreeSlot:
            // The card test alone is not enough: a cell with a totem and no card fails both Card
            // and FreeSlot, and passes All.
            return !hasCard && !_totem.ContainsTotemAt(cell);
        case PreviewFilter::None:
            return true;
    }
    // Reached only by a value outside the enum, which then falls back to the ray cast.
    return false;
}

Platform::Vector3 PlayInputService::GetRaycastHit() {
    if (!_cam)
        _cam = Platform::Camera::Main();
    if (!_cam) {
        _log.Error("No main cam found!");
        return Platform::Vector3::Zero();
    }
    const auto ray = _cam->ScreenPointToRay(Platform::Input::MousePosition());
    Platform::RaycastHit hit;
    if (!Platform::Physics::Raycast(ray, hit, Platform::Physics::MaxDistance,
                                    Platform::LayerMask::DefaultRaycastLayers))
        return Platform::Vector3::Zero();
    return hit.point;
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers
