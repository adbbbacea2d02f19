/*
 * Declares the behaviour that keeps the slot effects in a grid indexed by cell. Construct and
 * SetParts provide what it needs, Create fills the cells, and SetVisible and Get address them by
 * coordinates.
 */
#pragma once

#include <memory>
#include <string_view>

#include "duel/scene/grid/ArrayGrid.h"
#include "duel/scene/grid/Coordinates.h"
#include "duel/scene/models/AffinityDirection.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"

namespace VMR::Platform {
class Transform;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayAffinityParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities::View {

class PlayAffinitySlotWidget;

// One slot effect per cell, made from the template once the cell positions are known.
class PlayAffinitySlotsController : public Platform::Behaviour {
public:
    static constexpr std::string_view LOG = "PlayAffinitySlotsController";
    using Coordinates = Play::Utils::Grid::Coordinates;

    using InjectMethod = Platform::Deps<Root::Parameters::PlayAffinityParameters>;
    // Stores a pointer and no copy, so the parameters have to stay alive as long as this
    // controller is used.
    void Construct(Root::Parameters::PlayAffinityParameters& parameters) { _parameters = &parameters; }

    PlayAffinitySlotsController() = default;
    PlayAffinitySlotsController(const PlayAffinitySlotsController&) = delete;
    ~PlayAffinitySlotsController() override;

    void SetParts(PlayAffinitySlotWidget& slotTemplate, Platform::Transform& container);
    // Safe to repeat for the same cell: the first slot is kept, and the position of a later call
    // is ignored.
    void Create(const Platform::Vector3& position, const Coordinates& coordinates);
    // direction matters when a hidden slot becomes visible; for one already shown, only the
    // colours are updated.
    void SetVisible(const Coordinates& coordinates, bool isVisible, bool isPlayer, Root::Gameplay::Models::AffinityDirection direction);
    // The pointer isn't owned by the caller and can be null, so check it before use.
    PlayAffinitySlotWidget* Get(const Coordinates& coordinates) const;

protected:
    void Start() override;

private:
    Root::Parameters::PlayAffinityParameters* _parameters = nullptr;
    Platform::Handle<PlayAffinitySlotWidget> _template;
    Platform::Handle<Platform::Transform> _container;
    // Null until the first Create that has a template and a container. An empty handle in a cell
    // means that no slot was made there.
    std::unique_ptr<Play::Utils::Grid::ArrayGrid<Platform::Handle<PlayAffinitySlotWidget>>> _slots;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities::View
