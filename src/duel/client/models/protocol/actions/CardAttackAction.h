/*
 * Describes one attack between two board cards in two stages. The constructor fixes the uuids,
 * cells, power difference and outcome flags. Enrich then adds the two card models and the
 * first-of-message flag, which the accessors expose; until it runs they give null pointers and
 * false.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"
#include "duel/scene/grid/Coordinates.h"
#include "duel/scene/models/PlayCardModel.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// One board card attacked another.
class CardAttackAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::ATTACK;

    // Strings, coordinates and bools of equal type recur in this list, so a mixed-up pair still
    // compiles: attacker comes before defender, and the bools run initiator, capture, new owner.
    CardAttackAction(std::string attackerCardUuid, const Coordinates& attackerCoordinates,
                     std::string defenderCardUuid, const Coordinates& defenderCoordinates, int32_t powerDiff,
                     bool isInitiatedByPlayer, bool isCaptureSuccess, bool newOwnerIsPlayer,
                     MessageSource source)
        : Source(source),
          AttackerCardUuid(std::move(attackerCardUuid)),
          AttackerCoordinates(attackerCoordinates),
          DefenderCardUuid(std::move(defenderCardUuid)),
          DefenderCoordinates(defenderCoordinates),
          PowerDiff(powerDiff),
          IsInitiatedByPlayer(isInitiatedByPlayer),
          IsCaptureSuccess(isCaptureSuccess),
          NewOwnerIsPlayer(newOwnerIsPlayer) {}

    const MessageSource Source;
    const std::string AttackerCardUuid;
    const Coordinates AttackerCoordinates;
    const std::string DefenderCardUuid;
    const Coordinates DefenderCoordinates;
    const int32_t PowerDiff;
    const bool IsInitiatedByPlayer;
    const bool IsCaptureSuccess;
    // Stored whatever IsCaptureSuccess holds; the constructor does not tie the two together.
    const bool NewOwnerIsPlayer;

    // Filled by the duel scene's enricher before the action is published; zero or none until then.
    const std::shared_ptr<PlayCardModel>& AttackerCard() const { return _attackerCard; }
    // Returns a reference to the member, so a later Enrich changes what an earlier caller sees
    // through it; copy the pointer to keep the old card.
    const std::shared_ptr<PlayCardModel>& DefenderCard() const { return _defenderCard; }
    bool IsFirstOfMessage() const { return _isFirstOfMessage; }
    // Takes the pointers by value and moves them in, giving the action shared ownership of both
    // models. A second call replaces all three values.
    void Enrich(std::shared_ptr<PlayCardModel> attacker, std::shared_ptr<PlayCardModel> defender,
                bool isFirstOfMessage) {
        _attackerCard = std::move(attacker);
        _defenderCard = std::move(defender);
        _isFirstOfMessage = isFirstOfMessage;
    }

private:
    std::shared_ptr<PlayCardModel> _attackerCard;
    std::shared_ptr<PlayCardModel> _defenderCard;
    bool _isFirstOfMessage = false;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
