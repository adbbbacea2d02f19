#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/NetworkStatusService.h"
#include "account/UserNetService.h"
#include "account/UserService.h"
#include "account/WebSocketService.h"
#include "cards/rewards/RewardsWorld.h"
#include "duel/client/DuelParameters.h"
#include "duel/client/DuelStatusService.h"
#include "missions/rewards/NewRewardScene.h"
#include "missions/rewards/NewRewardService.h"
#include "net/websocket/WebSocketSecrets.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Reachability.h"
#include "platform/app/Screen.h"
#include "platform/di/Di.h"
#include "platform/engine/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "profile/rank/RankIconLibrary.h"
#include "profile/rank/RankService.h"
#include "support/CanvasQuery.h"
#include "support/SceneSteps.h"
#include "support/TempDirectory.h"
#include "systems/analytics/AnalyticsSystem.h"
#include "systems/reachables/utils/MediaType.h"
#include "systems/video/system/VideosSystem.h"

namespace VMR::Tests::NewRewardSceneTesting {

using Core::Scenes::Transition::NewReward::Service::NewRewardService;

// The reward overlay scene as the client builds it, opened and closed by the real reward service through
// the real navigation, over the reward world's placeholder main scene. Its services sit in a container of
// their own that the scenes load under; the texts and the videos come from the stand-in's media server
// through the media cache, the acknowledgements go to the stand-in on loopback.
class NewRewardSceneWorld : public ::testing::Test {
protected:
    static constexpr const char* SCENE = "NewRewardScene";
    static constexpr const char* CANVAS = "NewRewardCanvas";
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    // What a scene built over the overlay needs besides, bound before the services start.
    using MoreBindings = std::function<void(Platform::DiContainer& services, RewardsWorld& rewards)>;

    explicit NewRewardSceneWorld(int width = WIDTH, int height = HEIGHT, const MoreBindings& moreBindings = {}) {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(width, height);
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        Platform::Reachability::Set(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        Loop.Loop().SetIoWait(std::chrono::microseconds(500));
        Core::Scenes::Transition::NewReward::NewRewardScene::Register(Shell().World.Scenes());
        Shell().World.CreateGameObject("EventSystem").AddComponent<Platform::EventSystem>();

        using namespace Core::Services;
        auto assets = Core::Services::Addressables::EditorAssets::Load(RewardsWorld::DATA);
        if (assets) RankIcons = Rank::RankIconLibrary::Load(RewardsWorld::DATA + "/RankIconLibrary.json", *assets).value_or(RankIcons);
        EXPECT_TRUE(Core::Systems::Network::WebSocket::WebSocketSecrets::TryParse(Rewards.Cards.Standin.SecretsJson(), _secrets));
        _services.Bind<Core::Systems::Network::NetworkConfig>().FromInstance(Rewards.Config);
        _services.Bind<Core::Systems::Network::WebSocket::WebSocketSecrets>().FromInstance(_secrets);
        _services.Bind<Core::Systems::Network::NetworkSystem>().FromInstance(*Rewards.Net);
        _services.Bind<Platform::AnalyticsService>().AsSingle();
        _services.BindInterfacesAndSelfTo<Core::Systems::Analytics::AnalyticsSystem>().AsSingle();
        _services.BindInterfacesAndSelfTo<Network::NetworkStatusService>().AsSingle();
        _services.BindInterfacesAndSelfTo<Network::WebSocketService>().AsSingle();
        _services.BindInterfacesAndSelfTo<User::UserService>().AsSingle();
        _services.Bind<User::UserNetService>().AsSingle();
        _services.Bind<Duel::DuelParameters>().FromInstance(_duelParameters);
        _services.Bind<Duel::DuelStatusService>().AsSingle();
        _services.Bind<Rank::RankIconLibrary>().FromInstance(RankIcons);
        // Its icon lookups only: the ranked status it would fetch is no part of the overlay.
        _services.Bind<Rank::RankService>().AsSingle().AlsoAs<Core::Scenes::Transition::NewReward::Logic::IRankIcons>();
        _services.BindInterfacesAndSelfTo<Core::Systems::Video::VideosSystem>().AsSingle();
        _services.Bind<Cards::RewardDisplayService>().FromInstance(*Rewards.Service);
        _services.Bind<RewardsWorld::Blasts>().FromInstance(Rewards.BlastIcons);
        _services.BindInterfacesAndSelfTo<NewRewardService>().AsSingle();
        if (moreBindings) moreBindings(_services, Rewards);
        _services.Start();
        _services.AttachToLoop(Loop.Loop());
        // Scenes loaded from now on resolve through these services, the overlay among them.
        Shell().World.Scenes().SetApplicationContainer(&_services);
    }
    ~NewRewardSceneWorld() override {
        // The overlay goes while what it resolves through still stands.
        UnloadScene(Shell().World.Scenes(), Loop, SCENE, 10);
        Shell().World.Scenes().SetApplicationContainer(&Shell().Container);
        if (_services.IsStarted()) _services.Dispose();
        Loop.StepFrames(20);
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
        Platform::Reachability::Set(std::nullopt);
        Platform::Screen::Reset();
    }

    template <class T>
    T& Resolve() {
        return _services.Resolve<T>();
    }
    NewRewardService& Service() { return Resolve<NewRewardService>(); }
    Core::Systems::Video::VideosSystem& Videos() { return Resolve<Core::Systems::Video::VideosSystem>(); }
    NavigationWorld& Shell() { return Rewards.Cards.Extras->Shell; }

    // The stand-in's texts and videos downloaded through the media cache and the texts read, as at sign-in.
    bool MediaReady() {
        if (!Rewards.Ready()) return false;
        auto& reachables = Rewards.Cards.Extras->Reachables();
        auto prepare = reachables.PrepareAsync({});
        if (!Finish(prepare, 3000) || !prepare.IsSucceeded()) return false;
        for (const auto type : {Core::Systems::Reachables::Utils::MediaType::Text, Core::Systems::Reachables::Utils::MediaType::Video}) {
            auto download = reachables.DownloadMediaTypeAsync(type);
            if (!Finish(download, 6000) || !download.IsSucceeded() || !download.Result()) return false;
        }
        auto& localization = Shell().Container.Resolve<Core::Services::Localization::LocalizationService>();
        auto change = localization.ChangeLanguageAsync(DTO::TcgCommon::LanguageCode::EN_EN);
        return Finish(change) && change.IsSucceeded() && localization.IsReady();
    }

    // A player signed in, so the API socket is open on the stand-in, then one of its socket fixtures pushed.
    bool PushOnApiSocket(const std::string& fixture) {
        const std::string token = "standin-token";
        Rewards.Net->SetAccessToken(token);
        auto& sockets = Resolve<Core::Services::Network::WebSocketService>();
        sockets.SetHeader(token);
        auto refresh = Resolve<Core::Services::User::UserService>().RefreshAsync({});
        if (!Finish(refresh, 3000) || !refresh.IsSucceeded() || !refresh.Result().IsSuccess()) return false;
        const auto connected = [&] { return sockets.Api().CurrentState() == Core::Systems::Network::ConnectionState::Connected; };
        return Loop.RunUntil(connected, 3000) && Rewards.Cards.Standin.PushApiMessage(fixture);
    }

    template <class T>
    bool Finish(const Platform::Task<T>& task, int frames = 600) {
        return Loop.RunUntil([&] { return task.IsCompleted(); }, frames);
    }
    bool Open() { return Shell().World.Scenes().GetSceneByName(SCENE) != nullptr; }
    bool Closed() { return !Open() && !Shell().Nav().IsTransitionSceneLoaded(SCENE); }
    // Steps until the overlay has loaded and its logic has shown the request.
    bool Shown() { return Loop.RunUntil([&] { return Open(); }, 120) && (Loop.Step(), true); }

    // A part of the overlay by its path below the canvas ("RewardView/SoloPage/RewardName").
    CanvasQuery Canvas() { return CanvasQuery([this] { return Shell().World.Scenes().GetSceneByName(SCENE); }, CANVAS); }
    Platform::GameObject* Find(const std::string& path) { return Canvas().Find(path); }
    Platform::GameObject& Part(const std::string& path) { return Canvas().Get(path); }
    template <class T>
    T& PartOf(const std::string& path) {
        T* component = Part(path).GetComponent<T>();
        if (!component) throw std::runtime_error(path + " lacks the component asked for");
        return *component;
    }
    std::string TextOf(const std::string& path) { return PartOf<Platform::Text>(path).GetText(); }
    // Shown to the player: active along the whole way up.
    bool Visible(const std::string& path) { return Canvas().Shown(path); }

    static Platform::Vector2 Centre(const Platform::GameObject& object) { return CanvasQuery::Centre(object); }
    // The player's tap on the overlay, away from its centre where the tiles are.
    void Tap() {
        Platform::TestInput::Tap({40.0f, 40.0f});
        Loop.Step();
    }

    Platform::TestLoop Loop;

private:
    // The media cache keeps its files in the test's own folder, never in the working directory.
    struct PersistentFolder {
        PersistentFolder() { Platform::Application::SetPersistentDataPath((Temp.Path() / "persistent").string()); }
        TempDirectory Temp;
    };
    PersistentFolder _persistent;

public:
    RewardsWorld Rewards{Loop};
    Core::Services::Rank::RankIconLibrary RankIcons;

private:
    Core::Systems::Network::WebSocket::WebSocketSecrets _secrets;
    Core::Services::Duel::DuelParameters _duelParameters;
    Platform::DiContainer _services{&Rewards.Cards.Extras->Shell.Container};
};

}  // namespace VMR::Tests::NewRewardSceneTesting
