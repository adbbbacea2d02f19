#pragma once

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {

// Which change produced a participant record, so that observers animate only what changed.
enum class PlayParticipantStateUpdateType {
    Initialization = 0,
    Health = 1,
    PlayablePower = 2,
    Draw = 3,
    DamagePreview = 4,
    TotemCount = 5,
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models
