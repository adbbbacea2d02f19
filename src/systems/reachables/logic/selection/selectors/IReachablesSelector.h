#pragma once

#include <string>

#include "platform/task/Tasks.h"
#include "systems/reachables/structure/Reachable.h"

namespace VMR::Core::Systems::Reachables::Logic::Selection::Selectors {

// Decides, for one media type, whether this device should use a discriminant.
class IReachablesSelector {
public:
    virtual ~IReachablesSelector() = default;
    // `sample` is the shelf's sample of that discriminant, or null.
    virtual Platform::Task<bool> SelectAsync(std::string manifestDiscriminant, Structure::ReachablePtr sample,
                                             Platform::CancellationToken token) = 0;
    // Releases what the selector holds.
    virtual void Clear() {}
    // Its owner is gone (the client quits): a selection still running touches nothing of it more. The
    // selector itself stays alive with the selection that holds it.
    void Abandon() { _abandoned = true; }
    bool IsAbandoned() const { return _abandoned; }

private:
    bool _abandoned = false;
};

}  // namespace VMR::Core::Systems::Reachables::Logic::Selection::Selectors
