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
#include "ui/widgets/NewCollectionFilterToggle.h"

namespace VMR::Tests::MissionServicesTesting {

// The achievements overlay added over a placeholder dashboard in place of a placeholder profile, on the
// mission services of the world and its stand-in on loopback.
class SuccessSceneWorld : public MissionServicesWorld {
protected:
    static constexpr const char* CANVAS = "SuccessCanvas";
    static constexpr const char* PROFILE = "NewProfileScene";
    static constexpr const char* SCENE = "SuccessScene";

    SuccessSceneWorld() {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(1920, 1080);
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        using namespace Core::Services;
        Shell().World.Scenes().Register("Scenes/NewProfileScene.scene",
                                        [](Platform::SceneBuildContext& context) { context.CreateRoot("NewProfileRoot"); });
        App.Bind<SuccessService>().FromInstance(Success);
        App.Bind<Localization::LocalizationService>().FromInstance(Rewards.Cards.Localization);
        App.Bind<Addressables::MissionExtrasLibrary>().FromInstance(Categories);
        App.Bind<Addressables::EditorAssets>().FromInstance(Rewards.Assets);
        App.Bind<Cards::RewardDisplayService>().FromInstance(*Rewards.Service);
        App.Bind<Navigation::Back::BackService>().FromInstance(Back);
        App.Bind<Core::Systems::Network::NetworkSystem>().FromInstance(*Rewards.Net);
        App.BindInterfacesAndSelfTo<Layout::LayoutService>();
        App.Start();
        Core::Scenes::Transition::Success::SuccessScene::Register(Scenes());
        Scenes().SetApplicationContainer(&App);
    }
    ~SuccessSceneWorld() override {
        for (const char* name : {SCENE, PROFILE}) {
            if (Scenes().GetSceneByName(name)) {
                auto unload = Scenes().UnloadSceneAsync(name);
                Loop.RunUntil([&] { return unload.IsCompleted(); }, 20);
            }
        }
        Scenes().SetApplicationContainer(&Shell().Container);
        App.Dispose();
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
        Platform::Screen::Reset();
    }

    Platform::SceneManager& Scenes() { return Shell().World.Scenes(); }
    Platform::Scene* Scene() { return Scenes().GetSceneByName(SCENE); }
    Core::Services::Layout::LayoutService& Layout() { return App.Resolve<Core::Services::Layout::LayoutService>(); }

    // The dashboard with its event system and the profile over it, as the profile's achievements button
    // finds them.
    bool Ready() {
        if (!MissionServicesWorld::Ready()) return false;
        Platform::Application::SetReadOnlyDataPath(SourceDir() + "/data");
        if (Shell().Nav().CurrentSceneName() != "DashboardV2Scene") {
            Shell().Nav().Push("DashboardV2Scene", {}, false, false);
            if (!Loop.RunUntil([&] { return Shell().Nav().CurrentSceneName() == "DashboardV2Scene" && !Shell().Nav().IsBusy(); }, 120))
                return false;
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
        if (!Loop.RunUntil([&] { return add.IsCompleted() && remove.IsCompleted() && Scene() != nullptr; }, 120)) return false;
        return Settle();
    }
    bool Settle(int frames = 600) {
        int quiet = 0;
        return Loop.RunUntil(
            [&] {
                const auto* inFlight = Rewards.Net->ApiInFlight();
                quiet = (inFlight && inFlight->Count() > 0) || Loading.Shown ? 0 : quiet + 1;
                return quiet >= 10;
            },
            frames);
    }
    void PressBack() {
        Platform::Input::PressKey(Platform::KeyCode::Escape);
        Loop.Step();
        Back.Tick();
        Platform::Input::ReleaseKey(Platform::KeyCode::Escape);
        Loop.Step();
        Back.Tick();
    }

    Platform::GameObject* Find(const std::string& path) {
        auto* scene = Scene();
        if (!scene) return nullptr;
        for (Platform::GameObject* root : scene->GetRootGameObjects())
            if (root->Name() == CANVAS) return path.empty() ? root : Platform::UiTreeQuery::FindByPath(*root, path);
        return nullptr;
    }
    Platform::GameObject& Get(const std::string& path) {
        Platform::GameObject* found = Find(path);
        if (!found) throw std::runtime_error("the achievements scene has no " + path);
        return *found;
    }
    bool Visible(const std::string& path) {
        auto* found = Find(path);
        return found && found->ActiveInHierarchy();
    }
    std::string TextOf(const std::string& path) {
        auto* text = Get(path).GetComponent<Platform::Text>();
        return text ? text->GetText() : "(no text)";
    }
    // The shown children of a container, in order.
    static std::vector<Platform::GameObject*> ShownChildren(Platform::GameObject& parent) {
        std::vector<Platform::GameObject*> children;
        for (int i = 0; i < parent.GetTransform().ChildCount(); ++i) {
            auto& child = parent.GetTransform().GetChild(i).GetGameObject();
            if (child.ActiveSelf() && !child.IsDestroyPending()) children.push_back(&child);
        }
        return children;
    }
    // The list's painted rows, in order: each pooled row's only child is its entry, named after its step.
    std::vector<Platform::GameObject*> Rows() {
        std::vector<Platform::GameObject*> rows;
        if (!Visible("Container/List/Content")) return rows;
        for (auto* row : ShownChildren(Get("Container/List/Content"))) {
            if (row->GetTransform().ChildCount() == 0) continue;
            auto& body = row->GetTransform().GetChild(0).GetGameObject();
            if (body.ActiveSelf()) rows.push_back(&body);
        }
        return rows;
    }
    static Platform::GameObject& Part(Platform::GameObject& root, const std::string& path) {
        auto* found = Platform::UiTreeQuery::FindByPath(root, path);
        if (!found) throw std::runtime_error("no " + path + " under " + root.Name());
        return *found;
    }
    static std::string TextIn(Platform::GameObject& root, const std::string& path) {
        return Part(root, path).GetComponent<Platform::Text>()->GetText();
    }
    static Platform::Vector2 Centre(const Platform::GameObject& object) {
        const auto corners = dynamic_cast<const Platform::RectTransform&>(object.GetTransform()).GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    void TapOn(const Platform::GameObject& object) {
        Platform::TestInput::Tap(Centre(object));
        Loop.Step();
    }
    // A tap on a row away from its reward tiles.
    void TapRow(Platform::GameObject& row) { TapOn(Part(row, "Description")); }

    // One step of the ranked achievement, or of another id.
    static std::string Step(int goal, int advancement, bool completed, bool claimed, const char* id = "WIN_RANKED") {
        return std::string(R"({"missionUuid":"s-)") + std::to_string(goal) + R"(","missionId":")" + id + R"(","goal":{"count":)" +
               std::to_string(goal) + R"(},"advancement":)" + std::to_string(advancement) + R"(,"completed":)" +
               (completed ? "true" : "false") + R"(,"rewardClaimed":)" + (claimed ? "true" : "false") +
               R"(,"rewardGroupExp":15,"category":"DUEL","rewards":[)" + CurrencyReward("ARK", 100) + "]}";
    }

    Core::Services::Navigation::Back::BackService Back;
    Platform::DiContainer App{&Shell().Container};
};

}  // namespace VMR::Tests::MissionServicesTesting
