#pragma once

#include <memory>
#include <string_view>

#include "account/VipModel.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Scenes::Transition::Profile::Service {
class PerksNetService;
}
namespace VMR::Core::Services::User {
class UserService;
}

namespace VMR::Core::Services::Vip {

// The signed-in player's loyalty status, refreshed at sign-in and every five minutes while signed in.
class VipService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr double REFRESH_PERIOD = 300.0;
    using VipPtr = std::shared_ptr<const VipModel>;

    // The net service is bound later, as itself.
    using Inject = Platform::Deps<Platform::Lazy<Scenes::Transition::Profile::Service::PerksNetService>, User::UserService>;
    VipService(Platform::Lazy<Scenes::Transition::Profile::Service::PerksNetService> perks, User::UserService& users);

    void Initialize() override;
    void Dispose() override;

    // Absent until the first successful refresh; kept after sign-out.
    Platform::ReadOnlyReactiveProperty<VipPtr> VipStatusRx() const { return _vipRx.AsReadOnly(); }
    // Cancels a refresh still in flight and starts a new one.
    void RefreshVip();

private:
    void AutoRefresh();
    void StopLoop();
    Platform::Task<> LoopAsync(Platform::CancellationToken token);
    Platform::Task<> RefreshAsync(Platform::CancellationToken token);

    Platform::Lazy<Scenes::Transition::Profile::Service::PerksNetService> _perks;
    User::UserService& _users;
    Platform::ReactiveProperty<VipPtr> _vipRx;
    std::unique_ptr<Platform::CancellationTokenSource> _loopToken;
    std::unique_ptr<Platform::CancellationTokenSource> _refreshToken;
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Services::Vip
