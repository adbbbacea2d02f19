#pragma once

#include "platform/engine/Component.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Transfer {

// The scene object under which the 3D cards in transit between the hand and the board hang.
class PlayTransferHolder : public Platform::Behaviour {
public:
    PlayTransferHolder() = default;
    PlayTransferHolder(const PlayTransferHolder&) = default;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Transfer
