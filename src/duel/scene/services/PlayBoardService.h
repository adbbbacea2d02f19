#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "duel/scene/grid/Coordinates.h"
#include "duel/scene/grid/ReactiveArrayGrid.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/models/PlayCardUpdater.h"
#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {
class BoardCardUpdateAction;
}

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayDelayService;
}

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {

// The duel cards on the 4 × 4 board, one per cell, stored by reference and updated in place, and whether
// board cards may glow. Every refusal logs an error naming the cell or uuid and changes nothing, so the
// applier publishes only what happened. A uuid is expected once on the board; lookups take the first
// match, column by column.
class PlayBoardService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayBoardService";
    static constexpr int32_t BOARD_SIZE = 4;

    using Coordinates = Utils::Grid::Coordinates;
    using CardValue = std::shared_ptr<Models::PlayCardModel>;
    using BoardCardUpdateAction = Core::Services::Duel::Models::Protocol::Actions::BoardCardUpdateAction;

    using Inject = Platform::Deps<Helpers::PlayDelayService>;
    explicit PlayBoardService(Helpers::PlayDelayService& delay);
    ~PlayBoardService() override;

    void Initialize() override;
    void Dispose() override;

    const Utils::Grid::IReadOnlyReactiveArrayGrid<CardValue>& Cards() const { return *_cards; }
    Platform::ReadOnlyReactiveProperty<bool> AreCardsGlowing() const { return _areCardsGlowing.AsReadOnly(); }

    // Sets the card's IsHack only when the card is stored.
    bool Insert(const Coordinates& coordinates, CardValue card, bool isHack);
    bool Remove(const Coordinates& coordinates);
    // Applied when a step changed the card: the same card is stored again (one edit with equal values).
    bool Update(const std::shared_ptr<const BoardCardUpdateAction>& update);
    // The delay is recorded before the grid moves, whatever the move's result, so that an observer of
    // the move event can take it while it handles the event.
    bool Move(const Coordinates& from, const Coordinates& to, float delay);
    bool Swap(const Coordinates& from, const Coordinates& to);

    // None for a blank uuid, without scanning.
    std::optional<Coordinates> GetPosition(std::string_view cardUuid) const;
    CardValue GetCard(std::string_view cardUuid) const;
    // (none, (0;0)) when no card has the uuid: callers test the card, not the cell.
    std::pair<CardValue, Coordinates> GetCardAndPosition(std::string_view cardUuid) const;

    void SetCardsGlowing(bool areGlowing) { _areCardsGlowing.SetValue(areGlowing); }

    // The three steps of an update, each reporting whether it changed the card.
    bool UpdatePower(Models::PlayCardModel& card,
                     const std::optional<Models::PlayCardUpdater::CardPowerUpdate>& power) const;
    bool UpdateAlterations(Models::PlayCardModel& card,
                           const std::optional<std::vector<Models::PlayCardUpdater::CardAlterationUpdate>>& alterations) const;
    bool UpdateControl(Models::PlayCardModel& card,
                       const std::optional<Models::PlayCardUpdater::CardControlUpdate>& control) const;

private:
    Helpers::PlayDelayService& _delay;
    ::VMR::Core::Utils::Logging::Log _log{LOG};
    std::unique_ptr<Utils::Grid::ReactiveArrayGrid<CardValue>> _cards;
    Platform::ReactiveProperty<bool> _areCardsGlowing{true};
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
