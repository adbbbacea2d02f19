#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "duel/scene/grid/Coordinates.h"
#include "duel/scene/grid/ReactiveArrayGrid.h"
#include "duel/scene/models/PlayRootModel.h"
#include "duel/scene/models/PlayTotemModel.h"
#include "platform/di/Di.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayDelayService;
}

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {

// The totems and the roots of the 4 × 4 board, each kind in its own grid; a cell may hold a card, a
// totem and a root at once, and nothing here checks one against another. A totem is never changed in
// place: a health change stores a new record. Refusals log an error naming the cell and change nothing.
class PlayTotemsService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayTotemsService";
    static constexpr int32_t BOARD_SIZE = 4;

    using Coordinates = Utils::Grid::Coordinates;
    using TotemValue = std::shared_ptr<const Models::PlayTotemModel>;
    using RootValue = std::shared_ptr<const Models::PlayRootModel>;

    using Inject = Platform::Deps<Helpers::PlayDelayService>;
    explicit PlayTotemsService(Helpers::PlayDelayService& delay);
    ~PlayTotemsService() override;

    void Initialize() override;
    void Dispose() override;

    const Utils::Grid::IReadOnlyReactiveArrayGrid<TotemValue>& Totems() const { return *_totems; }
    const Utils::Grid::IReadOnlyReactiveArrayGrid<RootValue>& Roots() const { return *_roots; }

    bool InsertTotem(const Coordinates& coordinates, TotemValue totem);
    // Stores a new record even when the health is unchanged.
    bool UpdateTotem(const Coordinates& coordinates, int32_t health);
    bool RemoveTotem(const Coordinates& coordinates);
    // The delay is recorded before the grid moves, whatever the move's result.
    bool MoveTotem(const Coordinates& from, const Coordinates& to, float delay);
    bool SwapTotems(const Coordinates& from, const Coordinates& to);
    bool ContainsTotemAt(const Coordinates& position) const;

    bool InsertRoot(const Coordinates& coordinates, RootValue root);
    bool RemoveRoot(const Coordinates& coordinates);

private:
    Helpers::PlayDelayService& _delay;
    ::VMR::Core::Utils::Logging::Log _log{LOG};
    std::unique_ptr<Utils::Grid::ReactiveArrayGrid<TotemValue>> _totems;
    std::unique_ptr<Utils::Grid::ReactiveArrayGrid<RootValue>> _roots;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
