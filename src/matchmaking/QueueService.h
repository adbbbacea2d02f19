#pragma once

namespace VMR::Core::Services::Matchmaking {

// The matchmaking queue the player waits in. Built by the duel client.
class QueueService {
public:
    virtual ~QueueService() = default;
    virtual bool IsInQueue() const = 0;
    // Whether the queue joined last is the ranked one.
    virtual bool IsRanked() const = 0;
};

}  // namespace VMR::Core::Services::Matchmaking
