#pragma once

#include <memory>

#include "overlays/layout/IFreeClaims.h"
#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"

namespace VMR::Core::Services::Claimable {

// Today's free claims as the screens learnt them from the server; the footer's dots follow them. They keep
// their last value across sign-out and sign-in.
class ClaimableService : public Platform::IInitializable, public Platform::IDisposable, public Layout::IFreeClaims {
public:
    ClaimableService() = default;
    ~ClaimableService() override = default;

    void Initialize() override;
    void Dispose() override;

    // Created at initialisation.
    Platform::ReadOnlyReactiveProperty<bool> CanClaimDailyArk() const override { return _canClaimDailyArk->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<bool> CanClaimDailyStone() const override { return _canClaimDailyStone->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<bool> CanClaimIncubator() const override { return _canClaimIncubator->AsReadOnly(); }

    void SetCanClaimDailyArk(bool value) { _canClaimDailyArk->SetValue(value); }
    void SetCanClaimDailyStone(bool value) { _canClaimDailyStone->SetValue(value); }
    void SetCanClaimIncubator(bool value) { _canClaimIncubator->SetValue(value); }

private:
    std::unique_ptr<Platform::ReactiveProperty<bool>> _canClaimDailyArk;
    std::unique_ptr<Platform::ReactiveProperty<bool>> _canClaimDailyStone;
    std::unique_ptr<Platform::ReactiveProperty<bool>> _canClaimIncubator;
};

}  // namespace VMR::Core::Services::Claimable
