/*
 * Declares the behaviour that owns the list of link crystals, each keyed by its two cells.
 * Construct supplies the parameters and SetParts the template and container; after that Create
 * fills the list and SetState drives single crystals from it.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "duel/scene/grid/Coordinates.h"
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

// A forward declaration is enough here, as the header uses the widget only through handles,
// pointers and references.
class PlayAffinityCrystalWidget;

// One crystal per link, made from the template once the cell positions are known.
class PlayAffinityCrystalsController : public Platform::Behaviour {
public:
    static constexpr std::string_view LOG = "PlayAffinityCrystalsController";
    using Coordinates = Play::Utils::Grid::Coordinates;
    // Start and End together form the key, in that order. The handle refers to the instantiated
    // widget without being its owner in the scene.
    struct Entry {
        Coordinates Start;
        Coordinates End;
        Platform::Handle<PlayAffinityCrystalWidget> Widget;
    };

    using InjectMethod = Platform::Deps<Root::Parameters::PlayAffinityParameters>;
    // Keeps the address, so the parameters must outlive this controller.
    void Construct(Root::Parameters::PlayAffinityParameters& parameters) { _parameters = &parameters; }

    PlayAffinityCrystalsController() = default;
    PlayAffinityCrystalsController(const PlayAffinityCrystalsController&) = delete;

    void SetParts(PlayAffinityCrystalWidget& crystalTemplate, Platform::Transform& container);
    void Create(const Platform::Vector3& position, const Coordinates& start, const Coordinates& end);
    // An empty state hides the crystal, and isConcord is then ignored.
    void SetState(const Coordinates& start, const Coordinates& end, std::optional<DTO::TcgCommon::AffinityState> state, bool isConcord);
    // The crystal of a link, if it was made.
    PlayAffinityCrystalWidget* Get(const Coordinates& start, const Coordinates& end) const;

protected:
    void Start() override;

private:
    // Null until Construct runs; SetState logs an error and returns while it is.
    Root::Parameters::PlayAffinityParameters* _parameters = nullptr;
    Platform::Handle<PlayAffinityCrystalWidget> _template;
    Platform::Handle<Platform::Transform> _container;
    // Empty until the first successful Create, which lets SetState tell "nothing was built" from
    // "this pair is unknown".
    std::optional<std::vector<Entry>> _entries;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities::View
