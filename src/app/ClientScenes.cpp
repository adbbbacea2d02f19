/*
 * Reads the two records that the duel's HUD scenes need, then passes the scene manager to one
 * scene class after another so that each registers itself. Load comes first and gives an object
 * only when both records were read, so Register, a method of that object, has them at hand. Most
 * scenes need just the manager; the duel root also takes the installer's tuning, and two
 * sub-scenes take the loaded records. The duel block comes late because its placeholders must find
 * the real builders already in place.
 */
#include "app/ClientScenes.h"

#include "account/auth/AuthScene.h"
#include "account/init/InitScene.h"
#include "collection/shell/NewCollectionRootScene.h"
#include "dashboard/DashboardV2Scene.h"
#include "duel/blasts/PlayBlastsScene.h"
#include "duel/board/event/PlayEventScene.h"
#include "duel/board/fields/PlayFieldsScene.h"
#include "duel/board/world/PlayWorldScene.h"
#include "duel/hud/PlayHelpersScene.h"
#include "duel/hud/ui/PlayUiScene.h"
#include "duel/scene/root/PlayRootScene.h"
#include "inventory/awakening/AwakeningAnimationScene.h"
#include "inventory/booster/BoosterAnimationScene.h"
#include "inventory/opening/DisplayAnimationScene.h"
#include "inventory/result/CardSingleOverviewScene.h"
#include "inventory/result/CollectionProgressScene.h"
#include "inventory/result/OpeningResultScene.h"
#include "inventory/screen/InventoryScene.h"
#include "matchmaking/DeckSelectionScene.h"
#include "matchmaking/end/PlayEndScene.h"
#include "matchmaking/lobby/LobbyScene.h"
#include "matchmaking/versus/VersusScene.h"
#include "missions/daily/NewMissionScene.h"
#include "missions/inbox/NewInboxScene.h"
#include "missions/inforeward/InfoRewardScene.h"
#include "missions/rewards/NewRewardScene.h"
#include "missions/success/SuccessScene.h"
#include "overlays/OverlayScenes.h"
#include "profile/NewProfileScene.h"
#include "profile/leaderboard/LeaderboardScene.h"
#include "shop/NewShopScene.h"
#include "tools/DeveloperToolScenes.h"
#include "app/GlobalInstaller.h"
#include "platform/engine/Engine.h"

namespace VMR::Core::Injection {

// The constructor is private, so a caller gets a filled object from here and must test the
// optional first. The helpers record is read first, and when it fails the UI record is not tried.
std::optional<ClientScenes> ClientScenes::Load(const std::string& readOnlyFolder) {
    auto helpers = Scenes::Main::Play::Branches::Helpers::PlayHelpersSceneRecord::Load(readOnlyFolder);
    if (!helpers) return std::nullopt;
    auto ui = Scenes::Main::Play::Branches::UI::PlayUiSceneRecord::Load(readOnlyFolder);
    if (!ui) return std::nullopt;
    // The contents of both optionals are moved out, so neither local may be read after this line.
    return ClientScenes(std::move(*helpers), std::move(*ui));
}

// The installer must come from a successful GlobalInstaller::Load, since the duel root below asks
// it for the tuning records read there. The method is const: the two records stay in this object.
void ClientScenes::Register(Platform::SceneManager& scenes, GlobalInstaller& installer) const {
    Scenes::Main::Init::InitScene::Register(scenes);
    Scenes::OverlayScenes::Register(scenes);
    Scenes::Transition::InfoReward::InfoRewardScene::Register(scenes);
    Scenes::Main::Auth::AuthScene::Register(scenes);
    Scenes::Transition::NewReward::NewRewardScene::Register(scenes);
    Scenes::Main::Inventory::InventoryScene::Register(scenes);
    Scenes::Transition::BoosterAnimation::Scene::BoosterAnimationScene::Register(scenes);
    Scenes::Transition::DisplayAnimation::Scene::DisplayAnimationScene::Register(scenes);
    Scenes::Transition::AwakeningAnimations::AwakeningAnimationScene::Register(scenes);
    Scenes::Transition::NewInbox::Scene::NewInboxScene::Register(scenes);
    Scenes::Main::Mission::NewMissionScene::Register(scenes);
    Scenes::Main::Leaderboard::LeaderboardScene::Register(scenes);
    Scenes::Transition::Versus::VersusScene::Register(scenes);
    Scenes::Main::NewCollection::NewCollectionRootScene::Register(scenes);
    Scenes::Main::NewShop::NewShopScene::Register(scenes);
    Scenes::Transition::OpeningResult::OpeningResultScene::Register(scenes);
    Scenes::Transition::CollectionProgress::CollectionProgressScene::Register(scenes);
    Scenes::Transition::CardSingleOverview::CardSingleOverviewScene::Register(scenes);
    Scenes::Transition::Success::SuccessScene::Register(scenes);
    Scenes::Transition::Profile::NewProfileScene::Register(scenes);
    Scenes::Transition::DeckSelection::DeckSelectionScene::Register(scenes);
    Scenes::Transition::Lobby::LobbyScene::Register(scenes);
    Scenes::Main::Play::End::PlayEndScene::Register(scenes);
    // The duel root and its sub-scenes, each resolving through the one before it; a real builder
    // registered above keeps its name.
    Scenes::Main::Play::Root::PlayRootScene::Register(scenes, installer.DuelTuning());
    // This scene and PlayUiScene take the records held since Load. Each is registered after the
    // scene it resolves through.
    Scenes::Main::Play::Branches::Helpers::PlayHelpersScene::Register(scenes, _helpers);
    Scenes::Main::Play::Branches::World::PlayWorldScene::Register(scenes);
    Scenes::Main::Play::Branches::UI::PlayUiScene::Register(scenes, _ui);
    // PlayUiScene got its builder on the line above, so this placeholder leaves it alone. Moved
    // ahead of that line, the placeholder would be first to claim the name.
    Scenes::Main::Play::Root::PlaySubScenePlaceholder::Register(scenes, "PlayUiScene", "PlayWorldScene");
    Scenes::Main::Play::Branches::Event::PlayEventScene::Register(scenes);
    Scenes::Main::Play::Branches::Blasts::PlayBlastsScene::Register(scenes);
    Scenes::Main::Play::Branches::Fields::PlayFieldsScene::Register(scenes);
    // The real PlayEndScene was registered before the duel block, so it keeps its name here too.
    // The second argument is the duel root, not the sub-scene registered just before.
    Scenes::Main::Play::Root::PlaySubScenePlaceholder::Register(scenes, "PlayEndScene", "PlayRootScene");
    Scenes::Main::Dashboard::DashboardV2Scene::Register(scenes);
    // Editor runs of builds that are not live only.
    Tools::DeveloperToolScenes::Register(scenes);
}

}  // namespace VMR::Core::Injection
