#pragma once

#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Duel {

// Starts, resumes and ends duels, one flow at a time. Built by the duel client.
class DuelBootstrapService {
public:
    virtual ~DuelBootstrapService() = default;
    // True when the duel scene was opened.
    virtual Platform::Task<bool> JoinQueueAwaitable(bool isRanked) = 0;
    // True when a running duel was found and resumed.
    virtual Platform::Task<bool> StartReconnectionDuelAwaitable(bool showConfirmationPopup) = 0;
    // True when a pending lobby was found and restored.
    virtual Platform::Task<bool> StartReconnectionLobbyAwaitable(bool showConfirmationPopup) = 0;
    // Leaves a finished or broken duel.
    virtual void Quit() = 0;
    // Resets the duel, lobby and queue state.
    virtual void Clear() = 0;
};

}  // namespace VMR::Core::Services::Duel
