#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Scenes::Main::NewShop::Services::Network {
class NewShopClaimNetService;
}
namespace VMR::Core::Scenes::Transition::Loading {
class LoadingService;
}
namespace VMR::Core::Scenes::Transition::NewReward::Service {
class NewRewardService;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}

namespace VMR::Core::Scenes::Main::NewShop::Services {

// The daily Rir and static-stone claims: one request under the blocking cover, then the claim event
// (before the rewards are dismissed, so the shop reloads meanwhile) and the granted rewards.
class NewShopClaimService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view ARKS_FAILED = "Failed to claim daily arks!";
    static constexpr std::string_view STONES_FAILED = "Failed to claim daily static stones!";

    using Inject = Platform::Deps<Network::NewShopClaimNetService, Transition::Loading::LoadingService, Transition::NewReward::Service::NewRewardService,
                                  Context::Popup::PopupService>;
    NewShopClaimService(Network::NewShopClaimNetService& net, Transition::Loading::LoadingService& loading,
                        Transition::NewReward::Service::NewRewardService& rewards, Context::Popup::PopupService& popup)
        : _net(net), _loading(loading), _rewards(rewards), _popup(popup) {}
    ~NewShopClaimService() override;

    void Initialize() override;
    void Dispose() override;

    void ClaimArks();
    void ClaimStones();
    Platform::Task<> ClaimArksAsync(Platform::CancellationToken token);
    Platform::Task<> ClaimStonesAsync(Platform::CancellationToken token);
    // True after a successful Rir claim, false after a successful stone claim.
    Platform::Observable<bool> ClaimEvent() const { return _claimEvent->AsObservable(); }

private:
    Platform::Task<> ClaimAsync(bool arks, Platform::CancellationToken token);
    Platform::CancellationToken Token();

    Network::NewShopClaimNetService& _net;
    Transition::Loading::LoadingService& _loading;
    Transition::NewReward::Service::NewRewardService& _rewards;
    Context::Popup::PopupService& _popup;
    // Shared by both claims for the scene's lifetime, never renewed.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    std::unique_ptr<Platform::Subject<bool>> _claimEvent = std::make_unique<Platform::Subject<bool>>();
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Services
