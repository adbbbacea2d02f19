/*
 * Binds the overlay's three views, the blast library and the manager into the scene's container.
 * The views come in through the constructor and are held as handles until InstallLocalBindings
 * runs.
 */
#include "missions/rewards/NewRewardInstaller.h"

#include "cards/blasts/PlayBlastsLibrary.h"
#include "cards/rewards/RewardDisplayService.h"
#include "missions/rewards/ExpUIController.h"
#include "missions/rewards/NewRewardManager.h"
#include "missions/rewards/NewRewardService.h"
#include "missions/rewards/NewRewardUIController.h"
#include "missions/rewards/RankUIController.h"
#include "shell/localization/LocalizationService.h"
#include "systems/video/system/VideosSystem.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Transition::NewReward::Installer {

using Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary;

NewRewardInstaller::NewRewardInstaller(UI::NewRewardUIController& uiReward, UI::ExpUIController& uiExp,
                                       UI::RankUIController& uiRank)
    : _uiReward(&uiReward), _uiExp(&uiExp), _uiRank(&uiRank) {}

// The handles are dereferenced without a check, so the three views must still exist when this
// runs. The manager's constructor takes them by reference, which is what these bindings serve.
void NewRewardInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    container.Bind<UI::NewRewardUIController>().FromInstance(*_uiReward);
    container.Bind<UI::ExpUIController>().FromInstance(*_uiExp);
    container.Bind<UI::RankUIController>().FromInstance(*_uiRank);
    // The scene's blast library is the one the whole client reads: one record, loaded and checked at start.
    if (PlayBlastsLibrary* blasts = container.TryResolve<PlayBlastsLibrary>()) {
        // Bound from the instance just resolved, so no second library is made. When none is found
        // the error is logged and the installation goes on with the manager.
        container.Bind<PlayBlastsLibrary>().FromInstance(*blasts);
    } else {
        Utils::Logging::Log::Error("No blast library to bind in the reward overlay", "NewRewardInstaller");
    }
    // One manager stands behind its own type and its interfaces, so the container's lifecycle
    // calls reach the same object that holds the page state.
    container.BindInterfacesAndSelfTo<Logic::NewRewardManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Transition::NewReward::Installer
