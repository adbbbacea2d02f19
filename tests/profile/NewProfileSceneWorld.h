/*
 * Sets up the world in which the profile overlay is tested: an application container bound to
 * service objects, a dashboard to open over, and helpers that tap, wait and read the canvas. The
 * constructor binds the services, starts the container and registers the scenes. Ready() then
 * brings up the dashboard and the event system, and OpenOwn() runs Ready(), the profile service
 * and Shown() in that order, so one call takes a test to a settled overlay. The steps report
 * failure as false instead of asserting, which leaves the test to stop on it.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "account/UserNetService.h"
#include "assets/GlobalCardExtrasService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "duel/client/DuelStatusService.h"
#include "missions/daily/MissionServicesWorld.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/webview/WebViewService.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "profile/NewProfileScene.h"
#include "profile/NewProfileService.h"
#include "profile/rank/RankIconLibrary.h"
#include "profile/rank/RankService.h"
#include "shell/back/BackService.h"
#include "shell/session/UserModel.h"
#include "support/CanvasQuery.h"
#include "support/SceneSteps.h"
#include "utils/RichTextEscape.h"
#include "utils/URLUtils.h"
#include "utils/json/Json.h"

namespace VMR::Tests::ProfileSceneTesting {

// Stands in for the web view: Open() appends the address to Opened and drops the parameters, so a
// test can check which addresses were asked for and in what order, but not what was passed with
// them.
class RecordingPortal final : public Core::Services::WebView::WebViewService {
public:
    void Open(const std::string& url, const std::vector<Core::Services::WebView::WebViewUrlParameter>&) override { Opened.push_back(url); }
    std::vector<std::string> Opened;
};

// Makes one 1x1 sprite for each entry of the rank enum's name table and names it after that entry.
// A tier added to the table therefore gets an icon here without a change.
inline Core::Services::Rank::RankIconLibrary TierIcons() {
    std::vector<Core::Services::Rank::RankSprite> sprites;
    for (const auto& entry : Core::Utils::Json::Detail::EnumTableOf<Core::Services::Rank::RankName>.Names)
        sprites.push_back({std::make_shared<Platform::Sprite>(std::string(entry.Name), nullptr, Platform::Rect(0, 0, 1, 1)), entry.Value});
    return Core::Services::Rank::RankIconLibrary(std::move(sprites));
}

// The profile overlay added through its entry service over a placeholder dashboard, on the mission
// services' world and its stand-in on loopback; the achievements scene is a placeholder.
class NewProfileSceneWorld : public MissionServicesTesting::MissionServicesWorld, private SceneScreen, public CanvasQuery {
protected:
    using ProfileService = Core::Scenes::Transition::Profile::Service::NewProfileService;
    static constexpr const char* SCENE = "NewProfileScene";
    static constexpr const char* SUCCESS = "SuccessScene";
    static constexpr const char* OWN_UUID = "5d9c2f4a-1b7e-4c3a-a8f0-2e6b9d1c7a45";
    static constexpr const char* RIVAL_UUID = "8e1f0b7c-3d2a-4f6e-9b1c-7a5d4e3f2b10";

    // The canvas query receives a function instead of a scene because the overlay isn't loaded yet
    // at this point. Scene() looks it up by name whenever the function is called, so a closed or
    // reopened overlay is never reached through an old pointer.
    NewProfileSceneWorld()
        : SceneScreen(1920, 1080), CanvasQuery([this] { return Scene(); }, std::string(Core::Scenes::Transition::Profile::NewProfileScene::CANVAS)) {
        using namespace Core::Services;
        Scenes().Register("Scenes/SuccessScene.scene", [](Platform::SceneBuildContext& context) { context.CreateRoot("SuccessRoot"); });
        // The signed-in user gets OWN_UUID before the container starts, so services that start
        // with it already find a user.
        auto user = std::make_shared<Core::Models::UserModel>();
        user->Uuid = OWN_UUID;
        User.SetUser(user);
        // FromInstance() binds objects that this world or its bases own, so the container and the
        // test look at the same state, as with Portal.Opened.
        App.Bind<Localization::LocalizationService>().FromInstance(Rewards.Cards.Localization);
        App.Bind<Navigation::Back::BackService>().FromInstance(Back);
        App.Bind<Core::Systems::Network::NetworkSystem>().FromInstance(*Rewards.Net);
        App.Bind<User::UserService>().FromInstance(User);
        App.Bind<Addressables::AccountAssetsService>().FromInstance(*Rewards.Account);
        App.Bind<Addressables::AddressablesService>().FromInstance(Rewards.Cards.Extras->Addressables());
        // One RankService object answers under both types, so icons asked for through the
        // interface come from the same library.
        App.Bind<Rank::RankService>().FromInstance(Ranks).AlsoAs<Core::Scenes::Transition::NewReward::Logic::IRankIcons>();
        App.Bind<WebView::WebViewService>().FromInstance(Portal);
        App.Bind<Core::Scenes::Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary>().FromInstance(Rewards.BlastIcons);
        App.Bind<Addressables::GlobalCardExtrasService>().FromInstance(Rewards.Cards.Extras->Extras());
        App.BindInterfacesAndSelfTo<Layout::LayoutService>();
        App.Bind<ProfileService>().AsSingle();
        App.Start();
        Core::Scenes::Transition::Profile::NewProfileScene::Register(Scenes());
        // The scene manager now holds a pointer to App, a member of this object, so the scenes
        // must be closed before App goes away.
        Scenes().SetApplicationContainer(&App);
    }
    // A destructor body runs before the members are destroyed, so the scenes are closed while App
    // and the bound services still exist.
    ~NewProfileSceneWorld() override { CloseScenes(App, {SCENE, SUCCESS}); }

    Platform::Scene* Scene() { return Scenes().GetSceneByName(SCENE); }
    Core::Services::Layout::LayoutService& Layout() { return App.Resolve<Core::Services::Layout::LayoutService>(); }
    ProfileService& Profile() { return App.Resolve<ProfileService>(); }

    // Can be called repeatedly: with the dashboard already current, it neither pushes a second one
    // nor creates a second EventSystem.
    bool Ready() {
        if (!MissionServicesWorld::Ready()) return false;
        Platform::Application::SetReadOnlyDataPath(SourceDir() + "/data");
        if (Shell().Nav().CurrentSceneName() != "DashboardV2Scene") {
            if (!PushDashboard()) return false;
            Platform::RectTransform::Create("EventSystem").GetGameObject().AddComponent<Platform::EventSystem>();
        }
        return true;
    }
    // Waits until the overlay is loaded and no request has been in flight for ten frames.
    bool Shown() {
        // Waits at most 120 frames for the scene to appear; if it doesn't, the result is false and
        // Settle() isn't tried.
        if (!Loop.RunUntil([&] { return Scene() != nullptr; }, 120)) return false;
        return Settle();
    }
    bool OpenOwn(std::optional<Core::Scenes::Transition::Profile::Service::ProfileBundle> bundle = std::nullopt) {
        if (!Ready()) return false;
        Profile().OpenOwnProfile(bundle);
        return Shown();
    }
    bool Settle(int frames = 600) { return SettleRequests(Loop, *Rewards.Net, frames); }
    // Waits for both signs of closing, since the scene manager and the navigation each keep their
    // own record of the overlay.
    bool Closed() { return Loop.RunUntil([&] { return Scene() == nullptr && !Shell().Nav().IsTransitionSceneLoaded(SCENE); }, 120); }
    void PressBack() { PressEscape(Loop, Back); }

    // The qualified name is needed: Shown() without arguments in this class hides the base's
    // Shown(path).
    bool Visible(const std::string& path) { return CanvasQuery::Shown(path); }
    static std::string SpriteOfImage(Platform::GameObject& object) { return SpriteName(object); }
    void Tap(const std::string& path) { TapCentre(Loop, Get(path), 2); }
    void TapOn(const Platform::GameObject& object) { TapCentre(Loop, object, 2); }
    bool QuitFooter() {
        // Without a footer value the result is false, so a negative check alone doesn't tell a
        // missing footer from a different one.
        const auto& footer = Layout().Footer().Value();
        return footer && footer->IsQuitOnly();
    }
    bool ArenaFooter() {
        const auto& footer = Layout().Footer().Value();
        return footer && footer->Tab == Core::Services::Layout::LayoutFooterTab::Arena;
    }
    // The painted cells of a grid, in order, with the id each shows.
    std::vector<Platform::GameObject*> Cells(const std::string& grid) {
        std::vector<Platform::GameObject*> cells;
        // Returns the child that holds the cell, not the "Cell" object itself. Children whose
        // "Cell" is absent or inactive are skipped, so an index counts painted cells and not grid
        // positions.
        for (auto* child : ShownChildren(Get(grid + "/Content"))) {
            auto* cell = Platform::UiTreeQuery::FindByPath(*child, "Cell");
            if (cell && cell->ActiveSelf()) cells.push_back(child);
        }
        return cells;
    }

    Core::Services::Navigation::Back::BackService Back;
    // Members are constructed in the order of declaration, and several take references to earlier
    // ones: Status to Parameters, Ranks to UserNet, Icons and Status. Moving one above what it
    // uses would hand over an object not yet constructed.
    Core::Services::Duel::DuelParameters Parameters;
    Core::Services::Duel::DuelStatusService Status{Parameters};
    Core::Services::User::UserNetService UserNet{*Rewards.Net};
    Core::Services::Rank::RankIconLibrary Icons = TierIcons();
    Core::Services::Rank::RankService Ranks{UserNet, User, Icons, Status};
    RecordingPortal Portal;
    // Declared last, so it is destroyed first, before the members bound into it.
    Platform::DiContainer App{&Shell().Container};
};

}  // namespace VMR::Tests::ProfileSceneTesting
