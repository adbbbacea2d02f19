#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Core::Services::Navigation {
class NavigationService;
}
namespace VMR::Core::Services::Duel {
class DuelFacade;
class DuelStatusService;
namespace Models::Protocol::Steps {
class EndStep;
}
}  // namespace VMR::Core::Services::Duel

namespace VMR::Core::Scenes::Main::Play::Root::Logic {

// Adds the duel screen's six sub-scenes one after another, then tells the facade the scene is ready; adds
// the end scene at the end step, and starts the removal of all seven when the root goes.
class PlayNavigationManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayNavigationManager";
    static constexpr std::string_view WORLD_SCENE = "PlayWorldScene";
    static constexpr std::string_view UI_SCENE = "PlayUiScene";
    static constexpr std::string_view END_SCENE = "PlayEndScene";
    static constexpr std::string_view BLASTS_SCENE = "PlayBlastsScene";
    static constexpr std::string_view FIELDS_SCENE = "PlayFieldsScene";
    static constexpr std::string_view HELPERS_SCENE = "PlayHelpersScene";
    static constexpr std::string_view EVENT_SCENE = "PlayEventScene";

    // Each sub-scene resolves through the one before it, so they load in this order only.
    static constexpr std::array<std::string_view, 6> LOADING_ORDER = {HELPERS_SCENE, WORLD_SCENE, UI_SCENE,
                                                                      EVENT_SCENE,   BLASTS_SCENE, FIELDS_SCENE};
    static constexpr std::array<std::string_view, 7> REMOVAL_ORDER = {WORLD_SCENE,  UI_SCENE,      END_SCENE,  BLASTS_SCENE,
                                                                      FIELDS_SCENE, HELPERS_SCENE, EVENT_SCENE};

    using Inject = Platform::Deps<Core::Services::Navigation::NavigationService, Core::Services::Duel::DuelStatusService,
                                  Core::Services::Duel::DuelFacade>;
    PlayNavigationManager(Core::Services::Navigation::NavigationService& nav, Core::Services::Duel::DuelStatusService& duelStatus,
                          Core::Services::Duel::DuelFacade& facade);
    ~PlayNavigationManager() override;

    void Initialize() override;
    void Dispose() override;

private:
    Platform::Task<> InitializeAsync(Platform::CancellationToken token);
    void OnEnd(const std::shared_ptr<const Core::Services::Duel::Models::Protocol::Steps::EndStep>& step);

    Core::Services::Navigation::NavigationService& _nav;
    Core::Services::Duel::DuelStatusService& _duelStatus;
    Core::Services::Duel::DuelFacade& _facade;
    Platform::Disposable _sub;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Logic
