/*
 * Binds what the end scene needs: the view that already exists, a copy of its tuning record and
 * the manager. The manager's constructor asks for the first two, next to services and sequence
 * records that are bound elsewhere.
 */
#include "matchmaking/end/PlayEndInstaller.h"

#include "shell/assets/AccountAssetsService.h"
#include "account/UserService.h"
#include "cards/rewards/RewardDisplayService.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelStatusService.h"
#include "duel/scene/parameters/PlayEndDefeatParameters.h"
#include "duel/scene/parameters/PlayEndVictoryParameters.h"
#include "matchmaking/end/PlayEndController.h"
#include "matchmaking/end/PlayEndManager.h"
#include "matchmaking/end/PlayEndViewParameters.h"
#include "missions/rewards/NewRewardService.h"
#include "overlays/audio/AudioService.h"
#include "profile/rank/RankService.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Main::Play::End {

// Shares ownership of the record but holds the view by handle. InstallBindings dereferences both,
// so neither may be null by then.
PlayEndInstaller::PlayEndInstaller(PlayEndController& view, std::shared_ptr<PlayEndViewParameters> parameters)
    : _view(&view), _parameters(std::move(parameters)) {}

void PlayEndInstaller::InstallBindings(Platform::DiContainer& container) {
    container.Bind<PlayEndController>().FromInstance(*_view);
    // The container keeps its own copy: the installer is gone once the scene is installed.
    container.Bind<PlayEndViewParameters>().FromInstance(std::make_unique<PlayEndViewParameters>(*_parameters));
    // A single manager serves its own type and its interfaces alike.
    container.BindInterfacesAndSelfTo<PlayEndManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::Play::End
