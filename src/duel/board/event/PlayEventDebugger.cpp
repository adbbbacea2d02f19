/*
 * Adds or removes a totem or a root on one cell through the totems service, which the calls reach
 * only after injection; before that they do nothing.
 */
#include "duel/board/event/PlayEventDebugger.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <memory>

#include "duel/scene/services/PlayTotemsService.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Event {

namespace {
// Builds a new random id on every call, so no two inserted models share one, even on the same
// cell.
std::string EventDebuggerUuid() { return boost::uuids::to_string(boost::uuids::random_generator()()); }
}  // namespace

// Removal goes by cell alone, so it doesn't depend on the id made at insertion.
void PlayEventDebugger::SetPumpkinVisible(int x, int y, bool isVisible) {
    if (!_totems) return;
    const Play::Utils::Grid::Coordinates cell(x, y);
    if (isVisible)
        _totems->InsertTotem(cell, std::make_shared<const Root::Gameplay::Models::PlayTotemModel>(EventDebuggerUuid(), DTO::TcgCommon::TotemType::PUMPKIN, 100));
    else
        _totems->RemoveTotem(cell);
}

void PlayEventDebugger::SetRootVisible(int x, int y, bool isVisible) {
    if (!_totems) return;
    const Play::Utils::Grid::Coordinates cell(x, y);
    if (isVisible)
        _totems->InsertRoot(cell, std::make_shared<const Root::Gameplay::Models::PlayRootModel>(EventDebuggerUuid(), DTO::TcgCommon::RootType::DESTRUCTIBLE_ROOT, 10));
    else
        _totems->RemoveRoot(cell);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event
