/*
 * Gives action payloads short names for the board types while only forward-declaring the three
 * models. That is enough to hold a shared pointer to them; code that reads their members needs the
 * full model header.
 */
#pragma once

#include "duel/scene/grid/Coordinates.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {
class PlayCardModel;
class PlayRootModel;
class PlayTotemModel;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// The duel scene's board types that action payloads carry.
using Coordinates = Scenes::Main::Play::Utils::Grid::Coordinates;
using PlayCardModel = Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel;
using PlayRootModel = Scenes::Main::Play::Root::Gameplay::Models::PlayRootModel;
using PlayTotemModel = Scenes::Main::Play::Root::Gameplay::Models::PlayTotemModel;

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
