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
#include "utils/RichTextEscape.h"
#include "utils/URLUtils.h"
#include "utils/json/Json.h"

namespace VMR::Tests::ProfileSceneTesting {

class RecordingPortal final : public Core::Services::WebView::WebViewService {
public:
    void Open(const std::string& url, const std::vector<Core::Services::WebView::WebViewUrlParameter>&) override { Opened.push_back(url); }
    std::vector<std::string> Opened;
};

inline Core::Services::Rank::RankIconLibrary TierIcons() {
    std::vector<Core::Services::Rank::RankSprite> sprites;
    for (const auto& entry : Core::Utils::Json::Detail::EnumTableOf<Core::Services::Rank::RankName>.Names)
        sprites.push_back({std::make_shared<Platform::Sprite>(std::string(entry.Name), nullptr, Platform::Rect(0, 0, 1, 1)), entry.Value});
    return Core::Services::Rank::RankIconLibrary(std::move(sprites));
}

// The profile overlay added through its entry service over a placeholder dashboard, on the mission
// services' world and its stand-in on loopback; the achievements scene is a placeholder.
class NewProfileSceneWorld : public MissionServicesTesting::MissionServicesWorld {
protected:
    using ProfileService = Core::Scenes::Transition::Profile::Service::NewProfileService;
    static constexpr const char* SCENE = "NewProfileScene";
    static constexpr const char* SUCCESS = "SuccessScene";
    static constexpr const char* OWN_UUID = "5d9c2f4a-1b7e-4c3a-a8f0-2e6b9d1c7a45";
    static constexpr const char* RIVAL_UUID = "8e1f0b7c-3d2a-4f6e-9b1c-7a5d4e3f2b10";

    NewProfileSceneWorld() {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(1920, 1080);
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        using namespace Core::Services;
        Scenes().Register("Scenes/SuccessScene.scene", [](Platform::SceneBuildContext& context) { context.CreateRoot("SuccessRoot"); });
        auto user = std::make_shared<Core::Models::UserModel>();
        user->Uuid = OWN_UUID;
        User.SetUser(user);
        App.Bind<Localization::LocalizationService>().FromInstance(Rewards.Cards.Localization);
        App.Bind<Navigation::Back::BackService>().FromInstance(Back);
        App.Bind<Core::Systems::Network::NetworkSystem>().FromInstance(*Rewards.Net);
        App.Bind<User::UserService>().FromInstance(User);
        App.Bind<Addressables::AccountAssetsService>().FromInstance(*Rewards.Account);
        App.Bind<Addressables::AddressablesService>().FromInstance(Rewards.Cards.Extras->Addressables());
        App.Bind<Rank::RankService>().FromInstance(Ranks).AlsoAs<Core::Scenes::Transition::NewReward::Logic::IRankIcons>();
        App.Bind<WebView::WebViewService>().FromInstance(Portal);
        App.Bind<Core::Scenes::Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary>().FromInstance(Rewards.BlastIcons);
        App.Bind<Addressables::GlobalCardExtrasService>().FromInstance(Rewards.Cards.Extras->Extras());
        App.BindInterfacesAndSelfTo<Layout::LayoutService>();
        App.Bind<ProfileService>().AsSingle();
        App.Start();
        Core::Scenes::Transition::Profile::NewProfileScene::Register(Scenes());
        Scenes().SetApplicationContainer(&App);
    }
    ~NewProfileSceneWorld() override {
        for (const char* name : {SCENE, SUCCESS}) {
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
    ProfileService& Profile() { return App.Resolve<ProfileService>(); }

    bool Ready() {
        if (!MissionServicesWorld::Ready()) return false;
        Platform::Application::SetReadOnlyDataPath(SourceDir() + "/data");
        if (Shell().Nav().CurrentSceneName() != "DashboardV2Scene") {
            Shell().Nav().Push("DashboardV2Scene", {}, false, false);
            if (!Loop.RunUntil([&] { return Shell().Nav().CurrentSceneName() == "DashboardV2Scene" && !Shell().Nav().IsBusy(); }, 120))
                return false;
            Platform::RectTransform::Create("EventSystem").GetGameObject().AddComponent<Platform::EventSystem>();
        }
        return true;
    }
    // Waits until the overlay is loaded and no request has been in flight for ten frames.
    bool Shown() {
        if (!Loop.RunUntil([&] { return Scene() != nullptr; }, 120)) return false;
        return Settle();
    }
    bool OpenOwn(std::optional<Core::Scenes::Transition::Profile::Service::ProfileBundle> bundle = std::nullopt) {
        if (!Ready()) return false;
        Profile().OpenOwnProfile(bundle);
        return Shown();
    }
    bool Settle(int frames = 600) {
        int quiet = 0;
        return Loop.RunUntil(
            [&] {
                const auto* inFlight = Rewards.Net->ApiInFlight();
                quiet = (inFlight && inFlight->Count() > 0) ? 0 : quiet + 1;
                return quiet >= 10;
            },
            frames);
    }
    bool Closed() { return Loop.RunUntil([&] { return Scene() == nullptr && !Shell().Nav().IsTransitionSceneLoaded(SCENE); }, 120); }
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
            if (root->Name() == Core::Scenes::Transition::Profile::NewProfileScene::CANVAS)
                return path.empty() ? root : Platform::UiTreeQuery::FindByPath(*root, path);
        return nullptr;
    }
    Platform::GameObject& Get(const std::string& path) {
        Platform::GameObject* found = Find(path);
        if (!found) throw std::runtime_error("the profile scene has no " + path);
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
    Platform::Image& ImageOf(const std::string& path) { return *Get(path).GetComponent<Platform::Image>(); }
    static std::string SpriteOfImage(Platform::GameObject& object) {
        const auto& sprite = object.GetComponent<Platform::Image>()->GetSprite();
        return sprite ? sprite->Name : "(none)";
    }
    std::string SpriteOf(const std::string& path) {
        const auto& sprite = ImageOf(path).GetSprite();
        return sprite ? sprite->Name : "(none)";
    }
    static Platform::Vector2 Centre(const Platform::GameObject& object) {
        const auto corners = dynamic_cast<const Platform::RectTransform&>(object.GetTransform()).GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    void Tap(const std::string& path) {
        Platform::TestInput::Tap(Centre(Get(path)));
        Loop.StepFrames(2);
    }
    void TapOn(const Platform::GameObject& object) {
        Platform::TestInput::Tap(Centre(object));
        Loop.StepFrames(2);
    }
    bool QuitFooter() {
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
        auto& content = Get(grid + "/Content");
        for (int i = 0; i < content.GetTransform().ChildCount(); ++i) {
            auto& child = content.GetTransform().GetChild(i).GetGameObject();
            if (!child.ActiveSelf() || child.IsDestroyPending()) continue;
            auto* cell = Platform::UiTreeQuery::FindByPath(child, "Cell");
            if (cell && cell->ActiveSelf()) cells.push_back(&child);
        }
        return cells;
    }

    Core::Services::Navigation::Back::BackService Back;
    Core::Services::Duel::DuelParameters Parameters;
    Core::Services::Duel::DuelStatusService Status{Parameters};
    Core::Services::User::UserNetService UserNet{*Rewards.Net};
    Core::Services::Rank::RankIconLibrary Icons = TierIcons();
    Core::Services::Rank::RankService Ranks{UserNet, User, Icons, Status};
    RecordingPortal Portal;
    Platform::DiContainer App{&Shell().Container};
};

}  // namespace VMR::Tests::ProfileSceneTesting
