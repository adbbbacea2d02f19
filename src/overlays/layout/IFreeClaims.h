#pragma once

#include "platform/rx/ReactiveProperty.h"

namespace VMR::Core::Services::Layout {

// Today's free claims that the footer's dots follow, kept by the account above the overlays.
class IFreeClaims {
public:
    virtual ~IFreeClaims() = default;
    virtual Platform::ReadOnlyReactiveProperty<bool> CanClaimDailyArk() const = 0;
    virtual Platform::ReadOnlyReactiveProperty<bool> CanClaimDailyStone() const = 0;
    virtual Platform::ReadOnlyReactiveProperty<bool> CanClaimIncubator() const = 0;
};

}  // namespace VMR::Core::Services::Layout
