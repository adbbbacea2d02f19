#pragma once

#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Duel {

// The duel client's entry point. Built by the duel subsystem.
class DuelFacade {
public:
    virtual ~DuelFacade() = default;
    // True while the facade reconnects to a running duel.
    virtual bool IsReconnecting() const = 0;
    // Without an initialised duel: logs "No duel is initialized, can't pause!" and gives false.
    virtual Platform::Task<bool> PauseDuelAsync(Platform::CancellationToken cancellationToken) = 0;
    // Without an initialised duel: logs "No duel is initialized, can't resume!" and gives false.
    virtual Platform::Task<bool> ResumeDuelAsync(Platform::CancellationToken cancellationToken) = 0;
};

}  // namespace VMR::Core::Services::Duel
