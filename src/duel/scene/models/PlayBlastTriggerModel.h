/*
 * Describes one special attack as an immutable value: who used it, its name, level and phases, and
 * an optional payload for each of five kinds. The constructor fills everything from the action,
 * after which the model can be copied and read without it.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "contracts/common/CommonEnums.h"
#include "duel/client/models/protocol/actions/blasts/DrawOfFatePlayload.h"
#include "duel/client/models/protocol/actions/blasts/DronePayload.h"
#include "duel/client/models/protocol/actions/blasts/FireballPayload.h"
#include "duel/client/models/protocol/actions/blasts/HackPayload.h"
#include "duel/client/models/protocol/actions/blasts/WavePayload.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {
// A forward declaration is enough, as the constructor takes the action by reference.
class SpecialAttackAction;
}

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {

// A blast the server reports, copied field by field from its action: only the payload of its blast is set.
class PlayBlastTriggerModel {
public:
    explicit PlayBlastTriggerModel(
        const Core::Services::Duel::Models::Protocol::Actions::SpecialAttackAction& action);

    // False: the opponent used it.
    const bool IsPlayers;
    // The constructor does not check this against the payloads, so readers should test the
    // optional itself before using it.
    const DTO::TcgCommon::SpecialAttack Name;
    const int32_t Level;
    const int32_t CurrentPhase;
    const int32_t MaxPhase;
    // Held by value, so the payload types must be complete here, hence their includes.
    const std::optional<Core::Services::Duel::Models::Protocol::Actions::Blasts::FireballPayload> Fireball;
    const std::optional<Core::Services::Duel::Models::Protocol::Actions::Blasts::WavePayload> Wave;
    const std::optional<Core::Services::Duel::Models::Protocol::Actions::Blasts::HackPayload> Hack;
    const std::optional<Core::Services::Duel::Models::Protocol::Actions::Blasts::DronePayload> Drone;
    const std::optional<Core::Services::Duel::Models::Protocol::Actions::Blasts::DrawOfFatePlayload>
        DrawOfFate;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models
