#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/task/CancellationToken.h"

namespace VMR::Core::Services::Duel {
class DuelBootstrapService;
class DuelStatusService;
}  // namespace VMR::Core::Services::Duel

namespace VMR::Core::Scenes::Main::Play::Root::Logic {

// Starts a mock duel when an editor run opens the duel root directly, without a duel to show.
class PlayMockManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayMockManager";

    using Inject = Platform::Deps<Core::Services::Duel::DuelBootstrapService, Core::Services::Duel::DuelStatusService>;
    PlayMockManager(Core::Services::Duel::DuelBootstrapService& duelBootstrap,
                    Core::Services::Duel::DuelStatusService& duelStatus);
    ~PlayMockManager() override;

    void Initialize() override;
    void Dispose() override;

private:
    Core::Services::Duel::DuelBootstrapService& _duelBootstrap;
    Core::Services::Duel::DuelStatusService& _duelStatus;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Logic
