/*
 * Builds a container of services, registers the missions scene and gives tests one call that
 * brings it on screen. Open prepares content and system info, pushes the scene through the shell's
 * navigation and waits for the requests to settle; the path-based helpers then read the canvas or
 * tap on it. The bound services are mostly objects that the world itself holds, so a test and the
 * scene work on the same clock, chests and loading state. Server answers such as ResetIn's or
 * DailyGroup's have to be set before the load that should receive them.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/chests/ChestExtrasService.h"
#include "missions/daily/MissionServicesWorld.h"
#include "missions/daily/NewMissionManager.h"
#include "missions/daily/NewMissionScene.h"
#include "missions/daily/NewMissionUIController.h"
#include "net/SystemInfoService.h"
#include "overlays/layout/LayoutService.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/ShellDoubles.h"
#include "support/CanvasQuery.h"
#include "support/SceneSteps.h"
#include "support/TestPaths.h"

namespace VMR::Tests::MissionServicesTesting {

// Chest pictures for the shop's previews: the known chest has one, any other none.
class ShopChests final : public Core::Scenes::Main::Loot::Service::ChestExtrasService {
public:
    ShopChests() : ChestExtrasService(NoCollaborators{}) {}
    Platform::Task<ChestModelPtr> GetChestModelForShopAsync(std::optional<DTO::TcgApi::FGqlCardChestPreview> chest) override {
        // An absent Ian also compares unequal to KNOWN, so the dereference below is reached only
        // with a value.
        if (!chest || chest->Ian != KNOWN) co_return nullptr;
        auto model = std::make_shared<Core::Scenes::Main::Loot::Models::ChestModel>();
        model->Ian = *chest->Ian;
        model->TransparencySprite = Picture;
        co_return model;
    }
    // DailyGroup uses the same number in its default chests, so a group built with the defaults
    // gets a chest that has a picture.
    static constexpr const char* KNOWN = "2010100000001";
    // One shared sprite goes into each model, which lets a test compare a shown sprite with it by
    // identity.
    std::shared_ptr<Platform::Sprite> Picture = std::make_shared<Platform::Sprite>("chest-picture", nullptr, Platform::Rect{});
};

// The daily missions scene pushed over the placeholder dashboard, on the mission services of the world,
// its stand-in on loopback and a server clock the test sets.
class NewMissionSceneWorld : public MissionServicesWorld, private SceneScreen, public CanvasQuery {
protected:
    static constexpr const char* CANVAS = "NewMissionCanvas";
    using UIController = Core::Scenes::Main::Mission::UI::NewMissionUIController;

    // The canvas query receives a lambda rather than a scene, because no scene is loaded yet here
    // and a later lookup must find the one present at that time.
    NewMissionSceneWorld() : SceneScreen(1920, 1080), CanvasQuery([this] { return Scene(); }, CANVAS), _systemInfo(*Rewards.Net) {
        using namespace Core::Services;
        App.Bind<Core::Scenes::Main::Mission::Service::MissionsNetService>().FromInstance(Missions);
        App.Bind<Core::Scenes::Main::Mission::Service::NewMissionService>().FromInstance(Mapper);
        App.Bind<Localization::LocalizationService>().FromInstance(Rewards.Cards.Localization);
        App.Bind<Core::Scenes::Transition::Loading::LoadingService>().FromInstance(Loading);
        App.Bind<Addressables::IconLibrary>().FromInstance(Rewards.Cards.Extras->Icons);
        App.Bind<Addressables::EditorAssets>().FromInstance(Rewards.Assets);
        App.Bind<Cards::RewardDisplayService>().FromInstance(*Rewards.Service);
        App.Bind<User::UserService>().FromInstance(User);
        App.Bind<Time::TimeService>().FromInstance(Clock);
        App.Bind<SystemInfo::SystemInfoService>().FromInstance(_systemInfo);
        App.Bind<Core::Scenes::Main::Loot::Service::ChestExtrasService>().FromInstance(Chests);
        App.Bind<Core::Scenes::Transition::NewReward::Service::NewRewardService>().FromInstance(Service());
        App.Bind<Core::Scenes::Transition::InfoReward::UI::InfoRewardService>().FromInstance(InfoReward);
        // The layout service is bound by type, unlike the instances above, so the container
        // supplies the object.
        App.BindInterfacesAndSelfTo<Layout::LayoutService>();
        App.Start();
        Core::Scenes::Main::Mission::NewMissionScene::Register(Scenes());
        // The scene manager is handed the address of App, so scenes that use it must be closed
        // before App is destroyed.
        Scenes().SetApplicationContainer(&App);
    }
    // Scenes are closed in the destructor body, while the members and base services they were
    // given still exist. System info is disposed after them, before its own member is destroyed.
    ~NewMissionSceneWorld() override {
        CloseScenes(App, {Core::Scenes::Main::Mission::NewMissionScene::NAME});
        _systemInfo.Dispose();
    }

    // Null while the scene is not loaded; Open uses that to tell when the push has taken effect.
    Platform::Scene* Scene() { return Scenes().GetSceneByName(std::string(Core::Scenes::Main::Mission::NewMissionScene::NAME)); }

    // The reset that many seconds after the server's now, as the stand-in tells it.
    void ResetIn(double seconds) {
        // Tells Open to keep this answer instead of setting its default of 600 seconds.
        _answeredReset = true;
        Clock.Now = Core::Utils::DateTimeFormat::UtcNow();
        // Fractions of a second are accepted and cut to whole ticks. With a clock at 12:00:00,
        // ResetIn(600) answers a reset at 12:10:00, and a negative value gives a reset already
        // past.
        const auto reset = Clock.Now + std::chrono::duration_cast<Core::Utils::Ticks>(std::chrono::duration<double>(seconds));
        Server().Api().AnswerData("SystemGetInfo", boost::json::parse(R"({"systemGetInfo":{"serverTime":")" +
                                                                      Core::Utils::DateTimeFormat::ToIso8601(Clock.Now) + R"(","dailyMissionReset":")" +
                                                                      Core::Utils::DateTimeFormat::ToIso8601(reset) + R"("}})"));
    }

    // Content, texts and system infos ready, the dashboard shown, then the missions pushed over it and their first load done.
    bool Open() {
        if (!Ready()) return false;
        // The catalogues are read: the scene's own record and the fonts come from the shipped data.
        Platform::Application::SetReadOnlyDataPath(SourceDir() + "/data");
        // System info is initialized once per world, so opening again skips this block. The reset
        // answer has to be in place before Initialize.
        if (!_systemInfoStarted) {
            if (!_answeredReset) ResetIn(600);
            _systemInfo.Initialize();
            _systemInfoStarted = true;
            if (!Loop.RunUntil([&] { return _systemInfo.IsReady(); }, 600)) return false;
        }
        // The dashboard is pushed only when it is not already the current scene, so a test may
        // have shown it beforehand.
        if (Shell().Nav().CurrentSceneName() != "DashboardV2Scene" && !PushDashboard()) return false;
        Shell().Nav().Push(std::string(Core::Scenes::Main::Mission::NewMissionScene::NAME), {}, false, false);
        // Finding the scene is not enough: navigation may still be busy with the push, and both
        // must be over before requests are settled.
        if (!Loop.RunUntil([&] { return Scene() != nullptr && !Shell().Nav().IsBusy(); }, 120)) return false;
        return Settle();
    }
    // Until the requests sent so far are answered and the screen has painted them.
    bool Settle(int frames = 600) { return SettleRequests(Loop, *Rewards.Net, frames, [&] { return Loading.Shown; }); }

    // The empty path stands for the canvas root. The result is dereferenced at once, so call this
    // after Open has succeeded.
    UIController& View() { return *Find("")->GetComponent<UIController>(); }
    // Shown stays the reward journal's name; the canvas's check reads as Visible.
    using MissionServicesWorld::Shown;
    // The qualified name is needed, because the using declaration above makes a plain Shown mean
    // the journal's.
    bool Visible(const std::string& path) { return CanvasQuery::Shown(path); }
    float BarFill() {
        auto* material = ImageOf("Group/BarTrack/BarGroup").GetMaterial();
        // The negative value keeps a missing material apart from a bar whose fill is 0.
        return material ? material->GetFloat("_Fill1") : -1.0f;
    }
    // The shown children of a container, in order.
    std::vector<Platform::GameObject*> Children(const std::string& path) { return ShownChildren(Get(path)); }
    std::vector<float> SeparatorsAt() {
        std::vector<float> at;
        // Gives each separator's left anchor as a share of its parent's width, so 0.5 is the
        // middle, whatever the screen size.
        for (auto* separator : Children("Group/BarTrack/Separators"))
            at.push_back(dynamic_cast<Platform::RectTransform&>(separator->GetTransform()).AnchorMin().x);
        return at;
    }
    // The index counts shown children only, from 0, and at() throws when there is no such tile.
    Platform::GameObject& Tile(size_t index) { return *Children("MissionMain/MissionContainer").at(index); }
    Platform::GameObject& TilePart(size_t index, const std::string& path) { return Part(Tile(index), path); }
    void TapOn(const Platform::GameObject& object) { TapCentre(Loop, object); }

    // A daily group as the server would answer, its statuses given whole.
    static std::string DailyGroup(int goal, int gain, bool complete, int claimed, const std::string& statuses,
                                  const std::string& chests = R"([[{"ian":"2010100000001","stock":0,"limited":false}]])",
                                  const std::string& thresholds = "[5]") {
        // Statuses, chests and thresholds are pasted in as raw JSON, so each must be a valid
        // array. For example, DailyGroup(10, 5, false, 0, "[]") yields expGoal 10, expGain 5,
        // complete false and an empty missionsStatus, with the default single threshold of 5 and
        // its one list of chests.
        return R"({"data":{"missionGroupGetStatus":{"groupUuid":"daily-group-1","type":"DAILY","expGoal":)" + std::to_string(goal) +
               R"(,"expGain":)" + std::to_string(gain) + R"(,"complete":)" + (complete ? "true" : "false") + R"(,"rewardClaimed":)" +
               std::to_string(claimed) + R"(,"rewardsChests":)" + chests + R"(,"rewardsThresholds":)" + thresholds +
               R"(,"missionsStatus":)" + statuses + "}}}";
    }

    FakeTimeService Clock;
    ShopChests Chests;
    // Resolves through the shell's container as its parent. Being declared after Clock and Chests,
    // it is destroyed before them.
    Platform::DiContainer App{&Shell().Container};

private:
    Core::Services::SystemInfo::SystemInfoService _systemInfo;
    bool _systemInfoStarted = false;
    bool _answeredReset = false;
};

}  // namespace VMR::Tests::MissionServicesTesting
