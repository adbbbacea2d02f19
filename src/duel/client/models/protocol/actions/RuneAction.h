#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "contracts/game/records/FBoardCoordinates.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// A card's rune triggered.
class RuneAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::RUNE_ACTION;

    // The server's target cells, in its order; an absent or empty list leaves the targets absent.
    RuneAction(bool isPlayer, DTO::TcgCommon::ECardRune name, int32_t level, std::string sourceCardUuid,
               const std::optional<std::vector<DTO::TcgGame::FBoardCoordinates>>& targetCardsPositions,
               MessageSource source);

    const MessageSource Source;
    const bool IsPlayer;
    const DTO::TcgCommon::ECardRune Name;
    const int32_t Level;
    const std::string SourceCardUuid;
    const std::optional<std::vector<Coordinates>> TargetCardsPositions;

    // Filled by the duel scene's enricher before the action is published; none until then.
    const std::optional<Coordinates>& EffectPosition() const { return _effectPosition; }
    void Enrich(const Coordinates& effectPosition) { _effectPosition = effectPosition; }

private:
    std::optional<Coordinates> _effectPosition;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
