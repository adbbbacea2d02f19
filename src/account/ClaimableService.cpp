/*
 * Creates the three claim flags, each starting as false, and disposes them; Initialize has to run
 * before the accessors, which dereference the flags.
 */
#include "account/ClaimableService.h"

namespace VMR::Core::Services::Claimable {

void ClaimableService::Initialize() {
    _canClaimDailyArk = std::make_unique<Platform::ReactiveProperty<bool>>(false);
    _canClaimDailyStone = std::make_unique<Platform::ReactiveProperty<bool>>(false);
    _canClaimIncubator = std::make_unique<Platform::ReactiveProperty<bool>>(false);
}

void ClaimableService::Dispose() {
    for (auto* flag : {_canClaimDailyArk.get(), _canClaimDailyStone.get(), _canClaimIncubator.get()}) {
        // A flag is still null if Initialize never ran.
        if (flag) flag->Dispose();
    }
}

}  // namespace VMR::Core::Services::Claimable
