/*
 * Builds a blast from its payload and reads it back. The public constructors delegate to the
 * private one, pairing a fixed name with the matching variant alternative, which keeps the two in
 * step. GetCoordinates and ToString then probe the variant through the typed accessors, of which
 * at most one yields a pointer.
 */
#include "duel/client/models/protocol/actions/SpecialAttackAction.h"

#include <utility>

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

using DTO::TcgCommon::SpecialAttack;

// Does not check that name and payload match, which is why it is private; a new blast needs a
// public overload that supplies both.
SpecialAttackAction::SpecialAttackAction(bool isPlayers, SpecialAttack name, int32_t level,
                                         int32_t currentPhase, int32_t maxPhase, Payload payload,
                                         MessageSource source)
    : Source(source),
      IsPlayers(isPlayers),
      Name(name),
      Level(level),
      CurrentPhase(currentPhase),
      MaxPhase(maxPhase),
      _payload(std::move(payload)) {}

// The payload's type picks the overload, so callers never state a name. in_place_type selects the
// variant alternative explicitly.
SpecialAttackAction::SpecialAttackAction(bool isPlayers, int32_t level, int32_t currentPhase,
                                         int32_t maxPhase, Blasts::FireballPayload fireball,
                                         MessageSource source)
    : SpecialAttackAction(isPlayers, SpecialAttack::SA_FIREBALL, level, currentPhase, maxPhase,
                          Payload(std::in_place_type<Blasts::FireballPayload>, std::move(fireball)), source) {
}

SpecialAttackAction::SpecialAttackAction(bool isPlayers, int32_t level, int32_t currentPhase,
                                         int32_t maxPhase, Blasts::WavePayload wave, MessageSource source)
    : SpecialAttackAction(isPlayers, SpecialAttack::SA_GRAVITATIONAL_WAVE, level, currentPhase, maxPhase,
                          Payload(std::in_place_type<Blasts::WavePayload>, std::move(wave)), source) {}

SpecialAttackAction::SpecialAttackAction(bool isPlayers, int32_t level, int32_t currentPhase,
                                         int32_t maxPhase, Blasts::HackPayload hack, MessageSource source)
    : SpecialAttackAction(isPlayers, SpecialAttack::SA_HACK, level, currentPhase, maxPhase,
                          Payload(std::in_place_type<Blasts::HackPayload>, std::move(hack)), source) {}

SpecialAttackAction::SpecialAttackAction(bool isPlayers, int32_t level, int32_t currentPhase,
                                         int32_t maxPhase, Blasts::DronePayload drone, MessageSource source)
    : SpecialAttackAction(isPlayers, SpecialAttack::SA_DRONE_COMMAND, level, currentPhase, maxPhase,
                          Payload(std::in_place_type<Blasts::DronePayload>, std::move(drone)), source) {}

// An absent payload becomes a default Payload, which holds monostate: Name is still
// SA_DRAW_OF_FATE while DrawOfFate() returns null. Test the pointer, not the name, before reading
// it.
SpecialAttackAction::SpecialAttackAction(bool isPlayers, int32_t level, int32_t currentPhase,
                                         int32_t maxPhase,
                                         std::optional<Blasts::DrawOfFatePlayload> drawOfFate,
                                         MessageSource source)
    : SpecialAttackAction(
          isPlayers, SpecialAttack::SA_DRAW_OF_FATE, level, currentPhase, maxPhase,
          drawOfFate ? Payload(std::in_place_type<Blasts::DrawOfFatePlayload>, std::move(*drawOfFate))
                     : Payload(),
          source) {}

// Leaving the payload argument out selects this overload, so a draw of fate without its payload
// must be passed as an empty optional instead.
SpecialAttackAction::SpecialAttackAction(bool isPlayers, int32_t level, int32_t currentPhase,
                                         int32_t maxPhase, MessageSource source)
    : SpecialAttackAction(isPlayers, SpecialAttack::SA_NONE, level, currentPhase, maxPhase, Payload(),
                          source) {}

std::optional<std::vector<Coordinates>> SpecialAttackAction::GetCoordinates() const {
    // The order of these tests does not affect the result, as the variant holds one alternative at
    // a time.
    if (const auto* drone = Drone())
        return std::vector<Coordinates>{drone->TargetPosition1, drone->TargetPosition2};
    if (const auto* fireball = Fireball())
        return std::vector<Coordinates>{fireball->Coordinates};
    // A wave may have no cell; it then falls through to nullopt.
    if (const auto* wave = Wave(); wave && wave->Coordinates)
        return std::vector<Coordinates>{*wave->Coordinates};
    return std::nullopt;
}

std::string SpecialAttackAction::ToString() const {
    if (const auto* fireball = Fireball())
        return fireball->ToString();
    if (const auto* wave = Wave())
        return wave->ToString();
    if (const auto* drone = Drone())
        return drone->ToString();
    // Reached by a hack, a draw of fate and a blast without payload.
    return {};
}

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
