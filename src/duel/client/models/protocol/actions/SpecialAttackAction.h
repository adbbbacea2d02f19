#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"
#include "duel/client/models/protocol/actions/blasts/DrawOfFatePlayload.h"
#include "duel/client/models/protocol/actions/blasts/DronePayload.h"
#include "duel/client/models/protocol/actions/blasts/FireballPayload.h"
#include "duel/client/models/protocol/actions/blasts/HackPayload.h"
#include "duel/client/models/protocol/actions/blasts/WavePayload.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// A blast. Its name follows from the payload it was built with, so name and payload always agree: a
// draw of fate may come without its payload, and SA_NONE never has one.
class SpecialAttackAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::SPECIAL_ATTACK;

    SpecialAttackAction(bool isPlayers, int32_t level, int32_t currentPhase, int32_t maxPhase,
                        Blasts::FireballPayload fireball, MessageSource source);
    SpecialAttackAction(bool isPlayers, int32_t level, int32_t currentPhase, int32_t maxPhase,
                        Blasts::WavePayload wave, MessageSource source);
    SpecialAttackAction(bool isPlayers, int32_t level, int32_t currentPhase, int32_t maxPhase,
                        Blasts::HackPayload hack, MessageSource source);
    SpecialAttackAction(bool isPlayers, int32_t level, int32_t currentPhase, int32_t maxPhase,
                        Blasts::DronePayload drone, MessageSource source);
    SpecialAttackAction(bool isPlayers, int32_t level, int32_t currentPhase, int32_t maxPhase,
                        std::optional<Blasts::DrawOfFatePlayload> drawOfFate, MessageSource source);
    // SA_NONE.
    SpecialAttackAction(bool isPlayers, int32_t level, int32_t currentPhase, int32_t maxPhase,
                        MessageSource source);

    const MessageSource Source;
    const bool IsPlayers;
    const DTO::TcgCommon::SpecialAttack Name;
    const int32_t Level;
    const int32_t CurrentPhase;
    const int32_t MaxPhase;

    // The payload of the name; none for every other slot.
    const Blasts::FireballPayload* Fireball() const {
        return std::get_if<Blasts::FireballPayload>(&_payload);
    }
    const Blasts::WavePayload* Wave() const { return std::get_if<Blasts::WavePayload>(&_payload); }
    const Blasts::HackPayload* Hack() const { return std::get_if<Blasts::HackPayload>(&_payload); }
    const Blasts::DronePayload* Drone() const { return std::get_if<Blasts::DronePayload>(&_payload); }
    const Blasts::DrawOfFatePlayload* DrawOfFate() const {
        return std::get_if<Blasts::DrawOfFatePlayload>(&_payload);
    }

    // The target cells for the duel log: a drone's two, a fireball's one, a wave's one when it has a
    // cell; no list (rather than an empty one) for every other blast.
    std::optional<std::vector<Coordinates>> GetCoordinates() const;
    // The fireball's, wave's or drone's text; empty for the other blasts.
    std::string ToString() const;

private:
    using Payload = std::variant<std::monostate, Blasts::FireballPayload, Blasts::WavePayload,
                                 Blasts::HackPayload, Blasts::DronePayload, Blasts::DrawOfFatePlayload>;

    SpecialAttackAction(bool isPlayers, DTO::TcgCommon::SpecialAttack name, int32_t level,
                        int32_t currentPhase, int32_t maxPhase, Payload payload, MessageSource source);

    const Payload _payload;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
