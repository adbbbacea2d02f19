#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"
#include "duel/client/models/protocol/actions/optional/CardAlterationUpdate.h"
#include "duel/client/models/protocol/actions/optional/CardControlUpdate.h"
#include "duel/client/models/protocol/actions/optional/CardPowerUpdate.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// A board card changed. An absent part leaves that aspect unchanged; the alterations, when present,
// are the card's whole set after the update.
class BoardCardUpdateAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::BOARD_CARD_UPDATE;

    BoardCardUpdateAction(std::string cardUuid, std::optional<Optional::CardControlUpdate> control,
                          std::optional<Optional::CardPowerUpdate> power,
                          std::optional<std::vector<Optional::CardAlterationUpdate>> alterations,
                          MessageSource source)
        : Source(source),
          CardUuid(std::move(cardUuid)),
          Control(control),
          Power(power),
          Alterations(std::move(alterations)) {}

    const MessageSource Source;
    const std::string CardUuid;
    const std::optional<Optional::CardControlUpdate> Control;
    const std::optional<Optional::CardPowerUpdate> Power;
    const std::optional<std::vector<Optional::CardAlterationUpdate>> Alterations;

    // Filled by the duel scene's enricher before the action is published; zero or none until then.
    int32_t OldPower() const { return _oldPower; }
    void Enrich(int32_t oldPower) { _oldPower = oldPower; }

private:
    int32_t _oldPower = 0;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
