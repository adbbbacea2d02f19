/*
 * Sorts one player's messages into three lists by type in a single pass, which keeps the stored
 * order within each list.
 */
#include "duel/client/models/reconnection/PlayerReconnectionData.h"

namespace VMR::Core::Services::Duel::Models::Reconnection {

using DTO::TcgGame::MessageTypes;

PlayerReconnectionData::PlayerReconnectionData(std::vector<DTO::TcgGame::FGameMessage> messages) {
    for (auto& message : messages) {
        Messages* list = nullptr;
        switch (message.Type) {
            case MessageTypes::ACTION: list = &Actions; break;
            case MessageTypes::STEP: list = &Steps; break;
            case MessageTypes::SUPPLEMENT: list = &Supplements; break;
            default: break;
        }
        if (!list) continue;
        // The list is created with its first message, so a list present here is not empty, which
        // IsValid relies on.
        if (!*list) list->emplace();
        (*list)->push_back(std::move(message));
    }
}

}  // namespace VMR::Core::Services::Duel::Models::Reconnection
