#pragma once

#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Reconnection {

// What a reconnection and a sign-in ask of the duel above them: the running duel, lobby or queue resumed,
// a dead duel left, the duel state dropped. The duel's bootstrap implements it.
class IGameResumption {
public:
    virtual ~IGameResumption() = default;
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

// The friendly lobby the player waits in, as a reconnection sees it. The matchmaking's lobby implements it.
class ILobbyPresence {
public:
    virtual ~ILobbyPresence() = default;
    virtual bool IsInLobby() const = 0;
};

// The matchmaking queue the player waits in, as a reconnection sees it. The matchmaking's queue implements it.
class IQueuePresence {
public:
    virtual ~IQueuePresence() = default;
    virtual bool IsInQueue() const = 0;
    virtual bool IsRanked() const = 0;
};

// The held duel steps, dropped at sign-out. The duel's status implements it.
class IDuelReset {
public:
    virtual ~IDuelReset() = default;
    virtual void Clear() = 0;
};

}  // namespace VMR::Core::Services::Reconnection
