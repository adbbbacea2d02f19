#pragma once

#include <memory>
#include <vector>

#include "contracts/game/records/FActionMessage.h"

namespace VMR::Core::Services::Duel::Models::Protocol {
class DuelAction;
}

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay {

// Fills a mapped action's client-side fields from the current duel state before the facade publishes it.
// Built by the duel scene, which registers it with the facade while the scene lives.
class PlayActionsEnricher {
public:
    virtual ~PlayActionsEnricher() = default;
    // allActionsFromMessage: every action record of the action's game message, its own included, in
    // message order. Nothing happens for an absent action.
    virtual void Enrich(const std::shared_ptr<Core::Services::Duel::Models::Protocol::DuelAction>& action,
                        const std::vector<DTO::TcgGame::FActionMessage>& allActionsFromMessage) = 0;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay
