/*
 * Brings the achievements overlay up over a dashboard and gives tests the means to read and tap
 * what it paints. The constructor registers the scenes and binds the services into App before
 * anything is loaded. Ready then stacks the placeholder profile on the dashboard, and Open calls
 * Ready, swaps the profile for the overlay and ends in Settle, which waits for the first load.
 * Rows finds the painted entries through the canvas query, so it has something to return once Open
 * has succeeded.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/libraries/EditorAssets.h"
#include "missions/daily/MissionServicesWorld.h"
#include "missions/success/SuccessScene.h"
#include "missions/success/ui/SuccessSubMissionWidget.h"
#include "net/NetworkSystem.h"
#include "overlays/layout/LayoutService.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/back/BackService.h"
#include "support/CanvasQuery.h"
#include "support/SceneSteps.h"
#include "ui/widgets/NewCollectionFilterToggle.h"

namespace VMR::Tests::MissionServicesTesting {

// The achievements overlay added over a placeholder dashboard in place of a placeholder profile, on the
// mission services of the world and its stand-in on loopback.
class SuccessSceneWorld : public MissionServicesWorld, private SceneScreen, public CanvasQuery {
protected:
    static constexpr const char* CANVAS = "SuccessCanvas";
    static constexpr const char* PROFILE = "NewProfileScene";
    static constexpr const char* SCENE = "SuccessScene";

    // The canvas query is given a function and not a scene pointer, because the overlay's scene
    // does not exist yet while the world is being built.
    SuccessSceneWorld() : SceneScreen(1920, 1080), CanvasQuery([this] { return Scene(); }, CANVAS) {
        using namespace Core::Services;
        Shell().World.Scenes().Register("Scenes/NewProfileScene.scene",
                                        [](Platform::SceneBuildContext& context) { context.CreateRoot("NewProfileRoot"); });
        // These bindings hand App the services the world already has, and they all come before
        // App.Start().
        App.Bind<SuccessService>().FromInstance(Success);
        App.Bind<Localization::LocalizationService>().FromInstance(Rewards.Cards.Localization);
        App.Bind<Addressables::MissionExtrasLibrary>().FromInstance(Categories);
        App.Bind<Addressables::EditorAssets>().FromInstance(Rewards.Assets);
        App.Bind<Cards::RewardDisplayService>().FromInstance(*Rewards.Service);
        App.Bind<Navigation::Back::BackService>().FromInstance(Back);
        App.Bind<Core::Systems::Network::NetworkSystem>().FromInstance(*Rewards.Net);
        // The one binding made here without an instance: App makes the layout service itself, and
        // Layout() resolves it.
        App.BindInterfacesAndSelfTo<Layout::LayoutService>();
        App.Start();
        Core::Scenes::Transition::Success::SuccessScene::Register(Scenes());
        Scenes().SetApplicationContainer(&App);
    }
    // The body of a destructor runs before the members are destroyed, so App is still whole while
    // its scenes are closed.
    ~SuccessSceneWorld() override { CloseScenes(App, {SCENE, PROFILE}); }

    Platform::Scene* Scene() { return Scenes().GetSceneByName(SCENE); }
    Core::Services::Layout::LayoutService& Layout() { return App.Resolve<Core::Services::Layout::LayoutService>(); }

    // The dashboard with its event system and the profile over it, as the profile's achievements button
    // finds them.
    bool Ready() {
        if (!MissionServicesWorld::Ready()) return false;
        Platform::Application::SetReadOnlyDataPath(SourceDir() + "/data");
        // With the dashboard already current the pushes are skipped, so a test may call Ready
        // itself and then Open without stacking a second dashboard or event system.
        if (Shell().Nav().CurrentSceneName() != "DashboardV2Scene") {
            if (!PushDashboard()) return false;
            Platform::RectTransform::Create("EventSystem").GetGameObject().AddComponent<Platform::EventSystem>();
            auto profile = Shell().Nav().AddTransitionSceneAsync(PROFILE);
            if (!Loop.RunUntil([&] { return profile.IsCompleted(); }, 120)) return false;
        }
        return true;
    }
    // The profile swapped for the achievements, their first load painted.
    bool Open() {
        if (!Ready()) return false;
        auto add = Shell().Nav().AddTransitionSceneAsync(SCENE);
        auto remove = Shell().Nav().RemoveTransitionSceneAsync(PROFILE);
        // Both transitions are started before the loop runs, so the wait has to cover the two of
        // them and the moment the new scene can be found by name.
        if (!Loop.RunUntil([&] { return add.IsCompleted() && remove.IsCompleted() && Scene() != nullptr; }, 120)) return false;
        return Settle();
    }
    bool Settle(int frames = 600) { return SettleRequests(Loop, *Rewards.Net, frames, [&] { return Loading.Shown; }); }
    void PressBack() { PressEscape(Loop, Back); }

    // Shown stays the reward journal's name; the canvas's check reads as Visible.
    using MissionServicesWorld::Shown;
    bool Visible(const std::string& path) { return CanvasQuery::Shown(path); }
    // The list's painted rows, in order: each pooled row's only child is its entry, named after its step.
    std::vector<Platform::GameObject*> Rows() {
        std::vector<Platform::GameObject*> rows;
        // A hidden list gives no rows instead of a failed lookup of its content.
        if (!Visible("Container/List/Content")) return rows;
        for (auto* row : ShownChildren(Get("Container/List/Content"))) {
            // A pooled row without its entry has no child, and GetChild(0) below needs one.
            if (row->GetTransform().ChildCount() == 0) continue;
            auto& body = row->GetTransform().GetChild(0).GetGameObject();
            if (body.ActiveSelf()) rows.push_back(&body);
        }
        return rows;
    }
    static std::string TextIn(Platform::GameObject& root, const std::string& path) {
        // The named part must carry a Text, since the component is used without a check.
        return Part(root, path).GetComponent<Platform::Text>()->GetText();
    }
    void TapOn(const Platform::GameObject& object) { TapCentre(Loop, object); }
    // A tap on a row away from its reward tiles.
    void TapRow(Platform::GameObject& row) { TapOn(Part(row, "Description")); }

    // One step of the ranked achievement, or of another id.
    static std::string Step(int goal, int advancement, bool completed, bool claimed, const char* id = "WIN_RANKED") {
        // The uuid comes from the goal: Step(5, 2, false, false) is "s-5", at 2 of 5 and not
        // completed. Two steps with the same goal would share a uuid, so give the steps of one
        // answer different goals.
        return std::string(R"({"missionUuid":"s-)") + std::to_string(goal) + R"(","missionId":")" + id + R"(","goal":{"count":)" +
               std::to_string(goal) + R"(},"advancement":)" + std::to_string(advancement) + R"(,"completed":)" +
               (completed ? "true" : "false") + R"(,"rewardClaimed":)" + (claimed ? "true" : "false") +
               R"(,"rewardGroupExp":15,"category":"DUEL","rewards":[)" + CurrencyReward("ARK", 100) + "]}";
    }

    Core::Services::Navigation::Back::BackService Back;
    // Declared after Back, so it is destroyed first and the back service bound into it outlives
    // it.
    Platform::DiContainer App{&Shell().Container};
};

}  // namespace VMR::Tests::MissionServicesTesting
