/*
 * Registers what the leaderboard scene needs in its local container: the network gateway and the
 * manager are created by the container, one of each, while the two views already exist in the
 * scene and are bound as instances.
 */
#include "profile/leaderboard/LeaderboardInstaller.h"

#include "account/TimeService.h"
#include "account/UserService.h"
#include "assets/AddressablesService.h"
#include "assets/libraries/IconLibrary.h"
#include "cards/rewards/RewardDisplayService.h"
#include "net/NetworkSystem.h"
#include "overlays/layout/LayoutService.h"
#include "profile/NewProfileNetService.h"
#include "profile/leaderboard/LeaderboardManager.h"
#include "profile/leaderboard/LeaderboardNetService.h"
#include "profile/leaderboard/RankBackgroundLibrary.h"
#include "profile/leaderboard/RankColorLibrary.h"
#include "profile/leaderboard/ui/LeaderboardRewardsController.h"
#include "profile/leaderboard/ui/LeaderboardUIController.h"
#include "profile/rank/RankService.h"
#include "shell/assets/AccountAssetsService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"

namespace VMR::Core::Scenes::Main::Leaderboard {

void LeaderboardInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    container.Bind<Service::LeaderboardNetService>().AsSingle();
    // Bound under its interfaces as well as its own type, so code that asks for one of the
    // interfaces gets this same manager.
    container.BindInterfacesAndSelfTo<Logic::LeaderboardManager>().AsSingle();
    // Both handles are dereferenced here, so they must point to live views before the bindings are
    // installed.
    container.Bind<UI::LeaderboardUIController>().FromInstance(*_ui);
    container.Bind<UI::LeaderboardRewardsController>().FromInstance(*_rewardsController);
}

}  // namespace VMR::Core::Scenes::Main::Leaderboard
