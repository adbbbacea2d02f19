#pragma once

#include "cards/rewards/NewRewardModel.h"

namespace VMR::Core::Services::Cards {

class ICardDisplayer;

// The per-kind part of a reward tile. Display changes only its own template copy and keeps no state.
class IRewardDisplayer {
public:
    virtual ~IRewardDisplayer() = default;
    virtual void DisplaySkeleton() {}
    // The card view the painter fills and cycles, or none.
    virtual ICardDisplayer* Display(const NewRewardModel& model) = 0;
};

}  // namespace VMR::Core::Services::Cards
