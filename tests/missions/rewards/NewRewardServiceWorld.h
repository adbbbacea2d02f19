#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/NetworkStatusService.h"
#include "account/UserNetService.h"
#include "account/UserService.h"
#include "account/WebSocketService.h"
#include "cards/rewards/RewardsWorld.h"
#include "missions/rewards/NewRewardService.h"
#include "net/websocket/WebSocketSecrets.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/app/Application.h"
#include "platform/app/Reachability.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "support/TempDirectory.h"
#include "systems/analytics/AnalyticsSystem.h"
#include "systems/reachables/utils/MediaType.h"

namespace VMR::Tests::NewRewardServiceTesting {

using Core::Scenes::Transition::NewReward::Service::NewRewardService;

// What the overlay showed, one line per value it received that was not empty.
struct ShownJournal {
    std::vector<std::string> Lines;
    // Scenes whose logic started: one per load of the overlay.
    int Loads = 0;
};

inline std::string Describe(const NewRewardService::Models& rewards) {
    std::string text = "list";
    for (const auto& reward : rewards) text += " " + (reward ? reward->Name.value_or("?") : std::string("(none)"));
    return text;
}

// Stands for the overlay scene's logic: it reads the service's three values from the moment its scene
// has loaded, as the real one does, and writes what it receives. Tests tap through with Next().
class PlaceholderRewardLogic : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<NewRewardService, ShownJournal>;
    PlaceholderRewardLogic(NewRewardService& service, ShownJournal& journal) : _service(service), _journal(journal) {}

    void Initialize() override {
        ++_journal.Loads;
        _subscriptions.Add(_service.ExpRx().Subscribe([this](const NewRewardService::ExpPtr& exp) {
            if (exp) _journal.Lines.push_back("exp " + std::to_string(exp->ExpGained));
        }));
        _subscriptions.Add(_service.RankRx().Subscribe([this](const NewRewardService::RankPtr& rank) {
            if (rank) _journal.Lines.push_back("rank " + std::to_string(rank->Points));
        }));
        _subscriptions.Add(_service.RewardsRx().Subscribe([this](const std::shared_ptr<NewRewardService::Models>& rewards) {
            if (rewards) _journal.Lines.push_back(Describe(*rewards));
        }));
    }
    void Dispose() override { _subscriptions.Dispose(); }

private:
    NewRewardService& _service;
    ShownJournal& _journal;
    Platform::CompositeDisposable _subscriptions;
};

// The reward overlay service in a container of its own below the reward world's application container:
// the real navigation with a placeholder "NewRewardScene", the real reward converter, and the API socket
// of the account services on the world's stand-in.
class NewRewardServiceWorld : public ::testing::Test {
protected:
    static constexpr const char* SCENE = "NewRewardScene";

    NewRewardServiceWorld() {
        Platform::Reachability::Set(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        Shell().World.Scenes().Register("Scenes/NewRewardScene.scene", [this](Platform::SceneBuildContext& context) {
            context.CreateRoot("NewRewardRoot");
            context.SetInstaller([this](Platform::DiContainer& container) {
                container.Bind<NewRewardService>().FromInstance(Service());
                container.Bind<ShownJournal>().FromInstance(Shown);
                container.BindInterfacesAndSelfTo<PlaceholderRewardLogic>().AsSingle();
            });
        });
        using namespace Core::Services;
        EXPECT_TRUE(Core::Systems::Network::WebSocket::WebSocketSecrets::TryParse(Server().SecretsJson(), _secrets));
        _services.Bind<Core::Systems::Network::NetworkConfig>().FromInstance(Rewards.Config);
        _services.Bind<Core::Systems::Network::WebSocket::WebSocketSecrets>().FromInstance(_secrets);
        _services.Bind<Core::Systems::Network::NetworkSystem>().FromInstance(*Rewards.Net);
        _services.Bind<Platform::AnalyticsService>().AsSingle();
        _services.BindInterfacesAndSelfTo<Core::Systems::Analytics::AnalyticsSystem>().AsSingle();
        _services.BindInterfacesAndSelfTo<Network::NetworkStatusService>().AsSingle();
        _services.BindInterfacesAndSelfTo<Network::WebSocketService>().AsSingle();
        _services.BindInterfacesAndSelfTo<User::UserService>().AsSingle();
        _services.Bind<User::UserNetService>().AsSingle();
        _services.Bind<Cards::RewardDisplayService>().FromInstance(*Rewards.Service);
        _services.Bind<RewardsWorld::Blasts>().FromInstance(Rewards.BlastIcons);
        // The localisation comes from the application container, which reads the texts of the stand-in's media server.
        _services.BindInterfacesAndSelfTo<NewRewardService>().AsSingle();
        _services.Start();
        _services.AttachToLoop(Loop.Loop());
    }
    ~NewRewardServiceWorld() override {
        if (_services.IsStarted()) _services.Dispose();
        Loop.StepFrames(20);
        Platform::Reachability::Set(std::nullopt);
    }

    NewRewardService& Service() { return _services.Resolve<NewRewardService>(); }
    // As at the application's end: the service is disposed, then destroyed.
    void DisposeServices() { _services.Dispose(); }
    NavigationWorld& Shell() { return Rewards.Cards.Extras->Shell; }
    Standin::Standin& Server() { return Rewards.Cards.Standin; }
    Core::Services::Network::WebSocketService& Sockets() { return _services.Resolve<Core::Services::Network::WebSocketService>(); }

    // The overlay as the player sees it: its scene loaded, and the navigation holding its name.
    bool SceneLoaded() { return Shell().World.Scenes().GetSceneByName(SCENE) != nullptr; }
    bool SceneRegistered() { return Shell().Nav().IsTransitionSceneLoaded(SCENE); }
    bool Closed() { return !SceneLoaded() && !SceneRegistered(); }

    template <class T>
    bool Finish(const Platform::Task<T>& task, int frames = 600) {
        return Loop.RunUntil([&] { return task.IsCompleted(); }, frames);
    }
    // The player's tap on the overlay: its logic reports the player is through.
    void Tap() { Service().Next(); }
    bool ShowsLine(const std::string& line) {
        return SceneLoaded() && !Shown.Lines.empty() && Shown.Lines.back() == line;
    }

    // The texts of the stand-in's media server downloaded and read, as at sign-in.
    bool TextsReady() {
        auto& reachables = Rewards.Cards.Extras->Reachables();
        auto prepare = reachables.PrepareAsync({});
        if (!Finish(prepare, 3000) || !prepare.IsSucceeded()) return false;
        auto texts = reachables.DownloadMediaTypeAsync(Core::Systems::Reachables::Utils::MediaType::Text);
        if (!Finish(texts, 3000) || !texts.IsSucceeded() || !texts.Result()) return false;
        auto& localization = Shell().Container.Resolve<Core::Services::Localization::LocalizationService>();
        auto change = localization.ChangeLanguageAsync(DTO::TcgCommon::LanguageCode::EN_EN);
        return Finish(change) && change.IsSucceeded() && localization.IsReady();
    }
    // A player signed in: the API socket is open on the stand-in.
    bool ApiSocketOpen() {
        const std::string token = "standin-token";
        Rewards.Net->SetAccessToken(token);
        Sockets().SetHeader(token);
        auto refresh = _services.Resolve<Core::Services::User::UserService>().RefreshAsync({});
        if (!Finish(refresh, 3000) || !refresh.IsSucceeded() || !refresh.Result().IsSuccess()) return false;
        return Loop.RunUntil(
            [&] { return Sockets().Api().CurrentState() == Core::Systems::Network::ConnectionState::Connected; }, 3000);
    }
    // Pushes a message of the stand-in's API socket fixtures and steps until the client has read it.
    bool PushApiMessage(const std::string& name) {
        size_t seen = 0;
        auto subscription = Sockets().Api().TypedReceptionEvent().Subscribe([&](const DTO::TcgGameplay::ApiMessage& message) {
            if (message.EventType != DTO::TcgCommon::ApiEvents::PING_SUCCESS) ++seen;
        });
        const bool pushed = Server().PushApiMessage(name);
        const bool read = pushed && Loop.RunUntil([&] { return seen == 1; }, 3000);
        subscription.Dispose();
        return read;
    }

    // The media cache keeps its files in the test's own folder, never in the working directory.
    struct PersistentFolder {
        PersistentFolder() { Platform::Application::SetPersistentDataPath((Temp.Path() / "persistent").string()); }
        TempDirectory Temp;
    };

    Platform::TestLoop Loop;
    PersistentFolder Persistent;
    RewardsWorld Rewards{Loop};
    ShownJournal Shown;

    Core::Systems::Network::WebSocket::WebSocketSecrets _secrets;
    // Worlds built on this one add their services in a container below it.
    Platform::DiContainer _services{&Rewards.Cards.Extras->Shell.Container};
};

}  // namespace VMR::Tests::NewRewardServiceTesting
