#pragma once

namespace VMR::Core::UI {

// An optional base of list models; the pooled lists do not require it.
class PoolModel {
public:
    virtual ~PoolModel() = default;
};

}  // namespace VMR::Core::UI
