/*
 * Keeps totems and roots in two separate grids of the same size and guards the writes to them.
 * Inserting, updating and removing first check the cell, log and return false when the request
 * does not fit, and otherwise write the grid, which is what observers follow. Moving and swapping
 * leave the checks to the grid and pass on its result; a move also hands its delay to the delay
 * service.
 */
#include "duel/scene/services/PlayTotemsService.h"

#include <string>

#include "duel/scene/helpers/PlayDelayService.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {

// The grids are made with the service, so a reader before the container's start sees an empty board.
PlayTotemsService::PlayTotemsService(Helpers::PlayDelayService& delay)
    : _delay(delay),
      _totems(std::make_unique<Utils::Grid::ReactiveArrayGrid<TotemValue>>(BOARD_SIZE, BOARD_SIZE)),
      _roots(std::make_unique<Utils::Grid::ReactiveArrayGrid<RootValue>>(BOARD_SIZE, BOARD_SIZE)) {}

PlayTotemsService::~PlayTotemsService() = default;

void PlayTotemsService::Initialize() {}

void PlayTotemsService::Dispose() {
    _totems->Dispose();
    _roots->Dispose();
}

bool PlayTotemsService::InsertTotem(const Coordinates& coordinates, TotemValue totem) {
    if (!totem) {
        _log.Error("Cannot insert a null totem at " + coordinates.ToString() + "!");
        return false;
    }
    // The grid drops a write off the board: refused here, or the applier would report a totem that is not there.
    if (!_totems->Contains(coordinates)) {
        _log.Error("Cannot insert a totem at " + coordinates.ToString() + ", it is off the board!");
        return false;
    }
    // An occupied cell is never overwritten by an insert; the present totem has to be removed or
    // moved away first.
    if (_totems->Item(coordinates)) {
        _log.Error("There is already a totem at " + coordinates.ToString() + "!");
        return false;
    }
    _log.Info("Totem inserted at " + coordinates.ToString());
    _totems->SetItem(coordinates, std::move(totem));
    return true;
}

bool PlayTotemsService::UpdateTotem(const Coordinates& coordinates, int32_t health) {
    const TotemValue& totem = _totems->Item(coordinates);
    if (!totem) {
        _log.Error("There is no totem to update at " + coordinates.ToString() + "!");
        return false;
    }
    _log.Info("Totem updated at " + coordinates.ToString());
    // Totem records are immutable, so a change of health stores a new one: going from 5 to 3
    // leaves the old record at 5 for whoever still holds it.
    _totems->SetItem(coordinates, std::make_shared<const Models::PlayTotemModel>(totem->WithHealth(health)));
    return true;
}

bool PlayTotemsService::RemoveTotem(const Coordinates& coordinates) {
    if (!_totems->Item(coordinates)) {
        _log.Error("There is no totem at " + coordinates.ToString() + ", can't remove!");
        return false;
    }
    _log.Info("Totem removed from " + coordinates.ToString());
    // A null pointer is what marks a cell as empty, and the checks in this class rely on that.
    _totems->SetItem(coordinates, nullptr);
    return true;
}

bool PlayTotemsService::MoveTotem(const Coordinates& from, const Coordinates& to, float delay) {
    // Recorded before the grid moves, so that an observer can already find the delay while it
    // handles the move.
    const bool recorded = _delay.AddTotemMoveDelay(from, to, delay);
    const bool moved = _totems->Move(from, to);
    // A refused move must not leave its delay behind for a later move between the same cells. Only
    // an entry this call added is dropped.
    if (!moved && recorded) _delay.DropTotemMoveDelay(from, to);
    _log.Info("Totem move from " + from.ToString() + " to " + to.ToString());
    return moved;
}

// No delay is recorded for a swap. The line is logged before the grid is asked, so it marks the
// attempt and not its success.
bool PlayTotemsService::SwapTotems(const Coordinates& from, const Coordinates& to) {
    _log.Info("Totem swap from " + from.ToString() + " to " + to.ToString());
    return _totems->Swap(from, to);
}

// A plain query: unlike the changing methods, it logs nothing for an empty cell.
bool PlayTotemsService::ContainsTotemAt(const Coordinates& position) const {
    return _totems && _totems->Item(position) != nullptr;
}

bool PlayTotemsService::InsertRoot(const Coordinates& coordinates, RootValue root) {
    if (!root) {
        _log.Error("Cannot insert a null root at " + coordinates.ToString() + "!");
        return false;
    }
    if (!_roots->Contains(coordinates)) {
        _log.Error("Cannot insert a root at " + coordinates.ToString() + ", it is off the board!");
        return false;
    }
    // Only the root grid is consulted, so a root can be placed in a cell that holds a totem, and
    // the other way round.
    if (_roots->Item(coordinates)) {
        _log.Error("There is already a root at " + coordinates.ToString() + "!");
        return false;
    }
    _log.Info("Root inserted at " + coordinates.ToString());
    _roots->SetItem(coordinates, std::move(root));
    return true;
}

// Leaves a totem in the same cell untouched, as the two grids are independent.
bool PlayTotemsService::RemoveRoot(const Coordinates& coordinates) {
    if (!_roots->Item(coordinates)) {
        _log.Error("There is no root at " + coordinates.ToString() + ", can't remove!");
        return false;
    }
    _log.Info("Root removed from " + coordinates.ToString());
    _roots->SetItem(coordinates, nullptr);
    return true;
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
