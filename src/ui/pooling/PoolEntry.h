#pragma once

#include "platform/engine/Component.h"

namespace VMR::Core::UI {

// A row of the pooled list controller: shows one model (absent for a free row) with its place number.
template <class TModel>
class PoolEntry : public Platform::Behaviour {
public:
    virtual const TModel& Model() const = 0;
    virtual void SetModel(const TModel& model, int placeInList) = 0;

protected:
    PoolEntry() = default;
    PoolEntry(const PoolEntry&) = default;
};

}  // namespace VMR::Core::UI
