#pragma once

#include <optional>
#include <vector>

#include "duel/client/models/protocol/actions/optional/CardAlterationUpdate.h"
#include "duel/client/models/protocol/actions/optional/CardControlUpdate.h"
#include "duel/client/models/protocol/actions/optional/CardPowerUpdate.h"
#include "duel/client/models/protocol/actions/optional/CardStateUpdate.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {

class PlayCardModel;

// The steps of a server card update, shared by the board and the hand, which run all three in order
// (power, alterations, then control or state) and count the update as applied when any reports a change.
// A present part always counts as a change, even with the values the card has.
class PlayCardUpdater {
public:
    using CardAlterationUpdate = Core::Services::Duel::Models::Protocol::Actions::Optional::CardAlterationUpdate;
    using CardControlUpdate = Core::Services::Duel::Models::Protocol::Actions::Optional::CardControlUpdate;
    using CardPowerUpdate = Core::Services::Duel::Models::Protocol::Actions::Optional::CardPowerUpdate;
    using CardStateUpdate = Core::Services::Duel::Models::Protocol::Actions::Optional::CardStateUpdate;

    static bool UpdatePower(PlayCardModel& card, const std::optional<CardPowerUpdate>& power);
    // An absent or empty list removes the card's alterations (a change only when it had some); entries
    // replace the whole list, in the update's order.
    static bool UpdateAlterations(PlayCardModel& card,
                                  const std::optional<std::vector<CardAlterationUpdate>>& alterations);
    // On the board: who controls the card (a capture).
    static bool UpdateControl(PlayCardModel& card, const std::optional<CardControlUpdate>& control);
    // In the hand: whether the card may be played.
    static bool UpdateState(PlayCardModel& card, const std::optional<CardStateUpdate>& state);
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models
