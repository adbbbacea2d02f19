#pragma once

#include "systems/persistance/PersistanceSystem.h"
#include "systems/reachables/logic/selection/selectors/IReachablesSelector.h"

namespace VMR::Core::Systems::Reachables::Logic::Selection::Selectors {

// Texts follow the device language ("de-de" for German), English when the setting is missing.
class TextReachablesSelector final : public IReachablesSelector {
public:
    explicit TextReachablesSelector(Persistance::PersistanceSystem& persistance) : _persistance(persistance) {}

    Platform::Task<bool> SelectAsync(std::string manifestDiscriminant, Structure::ReachablePtr sample,
                                     Platform::CancellationToken token) override;

private:
    Persistance::PersistanceSystem& _persistance;
};

}  // namespace VMR::Core::Systems::Reachables::Logic::Selection::Selectors
