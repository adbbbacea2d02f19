#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "contracts/common/CommonEnums.h"
#include "duel/scene/grid/Coordinates.h"
#include "duel/scene/models/PlayAffinityModel.h"
#include "platform/di/Di.h"
#include "platform/rx/ReactiveCollection.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {

// The board's 24 affinity links, one per pair of orthogonally adjacent cells, in a fixed order for the
// whole duel: links are only ever replaced, one replace event per change.
class PlayAffinitiesService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayAffinitiesService";
    static constexpr int32_t BOARD_SIZE = 4;

    using Coordinates = Play::Utils::Grid::Coordinates;
    using Link = std::shared_ptr<const Models::PlayAffinityModel>;
    using State = DTO::TcgCommon::AffinityState;

    PlayAffinitiesService();
    ~PlayAffinitiesService() override;

    void Initialize() override;
    void Dispose() override;

    const Platform::ReactiveCollection<Link>& Affinities() const { return *_affinities; }

    // The action's two cells may come in either order: they are ordered as the links order them.
    void Add(const Coordinates& start, const Coordinates& end, State state, bool isConcord);
    void Remove(const Coordinates& start, const Coordinates& end);
    // Finds the link with exactly this start and end; none is logged and changes nothing.
    void Replace(const Coordinates& start, const Coordinates& end, std::optional<State> state,
                 bool isConcord);
    // Column by column, each cell's link to its right neighbour, then to the one above.
    void Create();

private:
    Core::Utils::Logging::Log _log{LOG};
    std::unique_ptr<Platform::ReactiveCollection<Link>> _affinities;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
