/*
 * Reports a broken affinity in two phases: the constructor fixes the cells and the side, then
 * Enrich attaches the cards. Readers of the cards depend on that second phase having run.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"
#include "duel/scene/grid/Coordinates.h"
#include "duel/scene/models/PlayCardModel.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// The affinity between two cells was broken.
class AffinityRemoveAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::AFFINITY_REMOVE;

    AffinityRemoveAction(const Coordinates& start, const Coordinates& end, bool isPlayers,
                         MessageSource source)
        : Source(source), Start(start), End(end), IsPlayers(isPlayers) {}

    const MessageSource Source;
    const Coordinates Start;
    const Coordinates End;
    // Stored as a plain flag, whereas AffinityAddAction derives its answer by comparing a stored
    // state with PLAYER.
    const bool IsPlayers;

    // Filled by the duel scene's enricher before the action is published; zero or none until then.
    const std::shared_ptr<PlayCardModel>& StartCard() const { return _startCard; }
    const std::shared_ptr<PlayCardModel>& EndCard() const { return _endCard; }
    // Replaces both cards at once and accepts null for either. The getters return references to
    // these members, so a reference taken earlier sees the new card; copy the pointer to keep the
    // old one.
    void Enrich(std::shared_ptr<PlayCardModel> startCard, std::shared_ptr<PlayCardModel> endCard) {
        _startCard = std::move(startCard);
        _endCard = std::move(endCard);
    }

private:
    std::shared_ptr<PlayCardModel> _startCard;
    std::shared_ptr<PlayCardModel> _endCard;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
