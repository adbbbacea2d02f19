#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/NetworkStatusService.h"
#include "account/ReconnectionService.h"
#include "account/TimeService.h"
#include "account/UserNetService.h"
#include "account/UserService.h"
#include "account/WebSocketService.h"
#include "app/ApplicationShutdown.h"
#include "duel/board/BoardWorld.h"
#include "duel/board/world/board/attack/PlayBoardAttackManager.h"
#include "duel/board/world/board/captures/PlayBoardCapturePreviewWidget.h"
#include "duel/board/world/board/captures/PlayBoardCapturesPreviewController.h"
#include "duel/board/world/board/cards/PlayBoardCardsManager.h"
#include "duel/board/world/hand/PlayHandController.h"
#include "duel/board/world/hand/PlayHandWidget.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/DuelFacadeFixture.h"
#include "duel/client/DuelNetService.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/mappers/DuelActionMapper.h"
#include "duel/client/mappers/DuelLobbyMapper.h"
#include "duel/client/mappers/DuelStepMapper.h"
#include "duel/client/mappers/DuelSupplementMapper.h"
#include "duel/client/models/protocol/DuelAction.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "duel/client/models/protocol/steps/MulliganStep.h"
#include "duel/client/models/protocol/steps/StartStep.h"
#include "duel/hud/HudSceneWorld.h"
#include "duel/scene/gameplay/PlayActionsApplier.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/models/PlayParticipantStateModel.h"
#include "duel/scene/models/PlaySwapTurnModel.h"
#include "duel/scene/parameters/PlayBoardParameters.h"
#include "duel/scene/parameters/PlayCameraParameters.h"
#include "duel/scene/parameters/PlayCaptureParameters.h"
#include "duel/scene/parameters/PlayTuningRecords.h"
#include "duel/scene/root/InterfacesOnly.h"
#include "duel/scene/root/PlayRootScene.h"
#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/services/PlayFieldService.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/services/PlayParticipantsService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "duel/scene/supplement/models/PlayCaptureConditionsModel.h"
#include "duel/scene/supplement/services/PlayCapturePreviewService.h"
#include "duel/scene/supplement/services/PlayEmoteService.h"
#include "matchmaking/DeckSelectionService.h"
#include "matchmaking/LobbyNetService.h"
#include "matchmaking/LobbyService.h"
#include "matchmaking/QueueService.h"
#include "net/NetworkTestSupport.h"
#include "net/websocket/WebSocketSecrets.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/settings/accessibility/PlayGlowParameters.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/app/Reachability.h"
#include "platform/engine/Engine.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/loop/Time.h"
#include "scripted/DuelScript.h"
#include "scripted/RouteSteps.h"
#include "shell/ShellDoubles.h"
#include "shell/localization/LocalizationService.h"
#include "shell/localization/ParseCustomTagService.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/NavigationSetup.h"
#include "shell/pause/PauseService.h"
#include "shell/persistance/PersistanceService.h"
#include "support/FrameFile.h"
#include "support/TestPaths.h"
#include "support/WrittenTexts.h"
#include "systems/analytics/AnalyticsSystem.h"
#include "systems/device/ExitSystem.h"
#include "systems/env/EnvVariables.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"

namespace VMR::Tests {
namespace {

using namespace NetworkTesting;
namespace json = boost::json;
using Core::Services::Duel::DuelBootstrapService;
using Core::Services::Duel::DuelFacade;
using Core::Services::Duel::DuelStatusService;
using Core::Services::Navigation::NavigationService;
using Core::Systems::Network::ConnectionState;
using Cell = DuelFacade::Coordinates;
using Numbers = std::vector<int32_t>;

constexpr const char* PLAYER = "standin-player";

class FakeDecks final : public Core::Services::Matchmaking::DeckSelectionService {
public:
    Platform::Task<std::string> GetOrSelectDeckAsync(Core::Services::Cards::DeckFilters, Platform::CancellationToken) override {
        co_return "deck-ranked";
    }
};

class FakeLobby final : public Core::Services::Matchmaking::LobbyService {
public:
    void Clear() override {}
    bool IsInLobby() const override { return false; }
    void Set(const Core::Services::Duel::Models::Protocol::Entities::DuelLobbyState&, Core::Services::Duel::LobbyRole) override {}
};

// The duel scene's sub-scenes are ready as soon as the placeholder scene starts.
class PlayReadyNotice final : public Platform::IInitializable {
public:
    using Inject = Platform::Deps<DuelFacade>;
    explicit PlayReadyNotice(DuelFacade& facade) : _facade(facade) {}
    void Initialize() override { _facade.SetPlayReady(); }

private:
    DuelFacade& _facade;
};

// What the duel scene would show, folded from the held steps and the published actions: board, hands,
// health, power and turn. Sources and replay flags are left aside.
struct Model {
    std::map<std::pair<int32_t, int32_t>, std::string> Board;
    std::vector<std::string> Hand;
    int32_t Health[2] = {0, 0};
    int32_t Power[2] = {0, 0};
    int32_t Turn = 0;
    bool YourTurn = false;
    bool Ended = false;
    bool Result = false;

    std::string Describe() const {
        std::string text = "board";
        for (const auto& [cell, card] : Board) text += " " + std::to_string(cell.first) + "," + std::to_string(cell.second) + "=" + card;
        text += " | hand";
        for (const auto& card : Hand) text += " " + card;
        text += " | health " + std::to_string(Health[0]) + "/" + std::to_string(Health[1]);
        text += " | power " + std::to_string(Power[0]) + "/" + std::to_string(Power[1]);
        text += " | turn " + std::to_string(Turn) + (YourTurn ? " yours" : " theirs");
        text += Ended ? " | ended" : "";
        text += Result ? " | result" : "";
        return text;
    }
};

std::string UuidOf(const std::shared_ptr<Core::Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel>& card) {
    return card ? card->Uuid().value_or("?") : "none";
}

// The fault-free script's fold, as the whole ranked duel shows it.
std::string Reference() {
    Model model;
    model.Board = {{{0, 0}, "card-p2"}, {{1, 1}, "card-p1"}, {{2, 1}, "card-o1"}};
    model.Hand = {"card-p4", "card-p5", "card-p6"};
    model.Health[0] = 18;
    model.Health[1] = 10;
    model.Power[0] = 2;
    model.Power[1] = 2;
    model.Turn = 4;
    model.Ended = true;
    model.Result = true;
    return model.Describe();
}

class ScriptedDuelTest : public NetworkFixture {
protected:
    // With the real duel root, its sub-scenes as the client registers them stand in for the duel screen.
    // With the real world too, the board's tiles and cards take the duel as the client builds them.
    // With real content, the assets come from the stand-in's content once DownloadContent has run.
    // With the real HUD, its bars take the duel's taps and drags as a player's.
    explicit ScriptedDuelTest(bool realRoot = false, bool realWorld = false, bool realContent = false, bool realHud = false)
        : _world(Loop().Loop()), _texts(_data.Path(), "{}"), _realRoot(realRoot) {
        Platform::Reachability::Set(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        EXPECT_TRUE(Core::Systems::Network::WebSocket::WebSocketSecrets::TryParse(_standin.SecretsJson(), _secrets));
        EXPECT_TRUE(Duels().Play("ranked"));
        if (realWorld) RegisterRealWorld();
        if (realHud) RegisterRealHud();
        if (realRoot) RegisterRealRoot();
        for (const char* scene : {"DashboardV2Scene", "VersusScene", "LobbyScene", "PlayRootScene"}) {
            const std::string name(scene);
            if (realRoot && name == "PlayRootScene") continue;
            _world.Scenes().Register("Scenes/" + name + ".scene", [name](Platform::SceneBuildContext& context) {
                context.CreateRoot(name + "Root");
                if (name == "PlayRootScene")
                    context.SetInstaller([](Platform::DiContainer& container) {
                        container.BindInterfacesAndSelfTo<PlayReadyNotice>().AsSingle();
                    });
            });
        }
        _parameters.EndDelay = 2;
        _world.Scenes().SetApplicationContainer(&_container);
        _env.Set(Core::Systems::Env::EnvVariables::KEY_IS_EXTERNAL_TEST, "False");
        auto& c = _container;
        c.Bind<NetworkConfig>().FromInstance(_config);
        c.Bind<Core::Systems::Network::WebSocket::WebSocketSecrets>().FromInstance(_secrets);
        c.Bind<NetworkSystem>().FromInstance(*_network);
        c.Bind<Core::Systems::Persistance::CredentialStore>().FromInstance(_credentials);
        c.Bind<Core::Systems::Persistance::PersistanceSystem>().FromInstance(_persistance);
        c.Bind<Platform::AnalyticsService>().AsSingle();
        c.BindInterfacesAndSelfTo<Core::Systems::Analytics::AnalyticsSystem>().AsSingle();
        c.BindInterfacesAndSelfTo<Core::Services::Network::NetworkStatusService>().AsSingle();
        c.BindInterfacesAndSelfTo<Core::Services::Network::WebSocketService>().AsSingle();
        c.BindInterfacesAndSelfTo<Core::Services::User::UserService>().AsSingle().AlsoAs<VMR::Core::Services::User::ISignedInAccount>();
        c.BindInterfacesAndSelfTo<Core::Services::Time::TimeService>().AsSingle().AlsoAs<VMR::Core::Services::Time::IServerClock>();
        c.Bind<Core::Services::User::UserNetService>().AsSingle();
        c.BindInterfacesAndSelfTo<Core::Services::Persistance::PersistanceService>().AsSingle();
        c.BindInterfacesAndSelfTo<Core::Services::Pause::PauseService>().AsSingle();
        c.Bind<Core::Services::Cards::NetCardService>().To<FakeNetCardService>();
        c.Bind<Core::Services::Duel::DuelParameters>().FromInstance(_parameters);
        c.Bind<Core::Scenes::Context::Popup::PopupService>().FromInstance(Popups);
        c.Bind<Core::Services::Navigation::NavigationSetup>().FromInstance(_setup);
        c.Bind<Core::Systems::Env::EnvVariables>().FromInstance(_env);
        c.Bind<Core::Systems::Video::Files::VideoMaterialsLibrary>().AsSingle();
        c.Bind<Core::Systems::Video::VideosSystem>().To<RecordingVideosSystem>();
        if (realContent) {
            _labels = Core::Utils::RecordFile::Read<Core::Services::Addressables::AddressablesLibrary>(SourceDir() + "/data/AddressablesLibrary.json", "test")
                          .value_or(Core::Services::Addressables::AddressablesLibrary{});
            _content = std::make_unique<Platform::ContentSystem>(
                Platform::ContentSystem::Options{_standin.ContentUrl(), (_data.Path() / "content").string()});
            c.Bind<Platform::ContentSystem>().FromInstance(*_content);
        } else {
            c.Bind<Platform::ContentSystem>().AsSingle();
        }
        c.Bind<Core::Services::Addressables::AddressablesLibrary>().FromInstance(_labels);
        c.Bind<Core::Services::Addressables::AddressablesService>().To<RecordingAddressablesService>();
        c.BindInterfacesAndSelfTo<NavigationService>().AsSingle();
        c.Bind<Core::Services::Localization::LocalizationTextSource>().FromInstance(_texts);
        c.BindInterfacesAndSelfTo<Core::Services::Localization::ParseCustomTagService>().AsSingle();
        c.BindInterfacesAndSelfTo<Core::Services::Localization::LocalizationService>().AsSingle();
        c.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>().AsSingle();
        c.Bind<Core::Services::Matchmaking::DeckSelectionService>().FromInstance(_decks).AlsoAs<Core::Services::Duel::IDuelDeckPicker>();
        c.Bind<Core::Services::Matchmaking::LobbyService>().FromInstance(_lobby).AlsoAs<Core::Services::Reconnection::ILobbyPresence>().AlsoAs<Core::Services::Duel::ILobbyHandOver>();
        c.Bind<Core::Scenes::Transition::Lobby::LobbyNetService>().AsSingle().AlsoAs<Core::Services::Duel::ILobbyServer>();
        c.BindInterfacesAndSelfTo<DuelStatusService>().AsSingle().AlsoAs<Core::Services::Duel::IDuelStatus>().AlsoAs<Core::Services::Reconnection::IDuelReset>();
        c.Bind<Core::Services::Duel::Mappers::DuelStepMapper>().AsSingle();
        c.Bind<Core::Services::Duel::Mappers::DuelActionMapper>().AsSingle();
        c.Bind<Core::Services::Duel::Mappers::DuelSupplementMapper>().AsSingle();
        c.Bind<Core::Services::Duel::Mappers::DuelLobbyMapper>().AsSingle();
        c.BindInterfacesAndSelfTo<DuelFacade>().AsSingle();
        c.BindInterfacesAndSelfTo<DuelBootstrapService>().AsSingle().AlsoAs<Core::Services::Reconnection::IGameResumption>();
        c.Bind<Core::Services::Matchmaking::QueueService>().AsSingle().AlsoAs<Core::Services::Reconnection::IQueuePresence>().AlsoAs<Core::Services::Duel::IDuelQueue>();
        c.Bind<Core::Services::Duel::DuelNetService>().AsSingle();
        c.BindInterfacesAndSelfTo<Core::Services::Reconnection::ReconnectionService>().AsSingle();
        auto load = _world.Scenes().LoadSceneAsync("DashboardV2Scene");
        EXPECT_TRUE(Loop().RunUntil([&] { return load.IsCompleted(); }, 10));
        c.BindInterfacesAndSelfTo<Core::Systems::Device::ExitSystem>();
        c.AttachToLoop(Loop().Loop());
        c.Start();
        EXPECT_TRUE(Until([&] { return Nav().IsReady(); }, 50));
        Watch();
        // Signed in as the sign-in flows do it: the API socket opens on the user's arrival.
        _network->SetAccessToken("standin-token");
        Sockets().SetHeader("standin-token");
        EXPECT_TRUE(Await(Users().RefreshAsync({})).IsSuccess());
        EXPECT_TRUE(Until([&] { return Sockets().Api().CurrentState() == ConnectionState::Connected; }, 500));
    }
    ~ScriptedDuelTest() override {
        if (_container.IsStarted()) Loop().RunUntil([&] { return !Nav().IsBusy(); }, 200);
        _subscriptions.Dispose();
        // The root's managers call the navigation on their way out: the scenes go first, as at a quit.
        if (_realRoot && _container.IsStarted()) Core::Injection::ShutDownApplication(_world, _container);
        if (_container.IsStarted()) _container.Dispose();
        Loop().StepFrames(20);
        _world.Scenes().SetApplicationContainer(nullptr);
        Platform::Reachability::Set(std::nullopt);
        if (_realWorld) {
            Platform::EventSystem::ClearPendingInput();
            Platform::Screen::Reset();
        }
    }

    Standin::ScriptedDuels& Duels() { return _standin.Duels(); }
    Platform::SceneManager& Scenes() { return _world.Scenes(); }
    template <class T>
    T* RootService() {
        auto* root = _world.Scenes().GetSceneByName("PlayRootScene");
        return root && root->Container() ? root->Container()->TryResolve<T>() : nullptr;
    }
    DuelFacade& Facade() { return _container.Resolve<DuelFacade>(); }
    // The stand-in's content, as the start-up downloads it.
    bool DownloadContent() {
        auto& assets = _container.Resolve<Core::Services::Addressables::AddressablesService>();
        auto prepare = assets.PrepareAsync(DTO::TcgCommon::LanguageCode::EN_EN);
        if (!Loop().RunUntil([&] { return prepare.IsCompleted(); }, 3000)) return false;
        auto download = assets.DownloadAsync(DTO::TcgCommon::LanguageCode::EN_EN);
        return Loop().RunUntil([&] { return download.IsCompleted(); }, 6000) && download.Result();
    }
    DuelStatusService& Status() { return _container.Resolve<DuelStatusService>(); }
    DuelBootstrapService& Bootstrap() { return _container.Resolve<DuelBootstrapService>(); }
    NavigationService& Nav() { return _container.Resolve<NavigationService>(); }
    Core::Services::Network::WebSocketService& Sockets() { return _container.Resolve<Core::Services::Network::WebSocketService>(); }
    Core::Services::User::UserService& Users() { return _container.Resolve<Core::Services::User::UserService>(); }
    bool IsGameConnected() { return Sockets().Game().CurrentState() == ConnectionState::Connected; }
    size_t Errors(std::string_view text) const {
        return static_cast<size_t>(std::count_if(_log.Lines.begin(), _log.Lines.end(), [&](const auto& entry) {
            return entry.first == Platform::LogLevel::Error && entry.second.find(text) != std::string::npos;
        }));
    }

    bool Command(const Platform::Task<bool>& command) {
        EXPECT_TRUE(Finish(command, 2000));
        return command.IsSucceeded() && command.Result();
    }
    // Read up to this number, with the frame loop settled.
    bool ReadUpTo(int32_t numbering, int frames = 2000) {
        return Until([&] { return Facade().Numbering() == numbering && !Nav().IsBusy(); }, frames);
    }
    // A resume that has run to its end: the history replayed on the duel scene opened again.
    bool Resumed(int32_t numbering) {
        return Until(
            [&] { return Bootstrap().IsReconnection() && !Facade().IsReconnecting() && Facade().Numbering() == numbering && !Nav().IsBusy(); },
            3000);
    }

    // Join, the duel scene, the mulligan, a play and a blast; the turn ends and the opponent's three
    // messages (8 to 10) follow on the socket.
    void PlayToTheOpponentsTurn() {
        auto join = Bootstrap().JoinQueueAwaitable(true);
        ASSERT_TRUE(Until([&] { return Nav().IsTransitionSceneLoaded("VersusScene") || join.IsCompleted(); }, 2000));
        EXPECT_TRUE(Nav().IsTransitionSceneLoaded("VersusScene"));
        ASSERT_TRUE(Finish(join, 2000));
        ASSERT_TRUE(join.IsSucceeded() && join.Result());
        EXPECT_EQ(Nav().CurrentSceneName(), "PlayRootScene");
        ASSERT_TRUE(ReadUpTo(2));
        using Pairs = std::vector<DuelFacade::MulliganPair>;
        EXPECT_TRUE(Command(Facade().MulliganAsync(Pairs{{"card-p3", true}}, true, {})));
        EXPECT_TRUE(Command(Facade().PlayCardAsync("card-p1", Cell(1, 1), nullptr, {})));
        EXPECT_TRUE(Command(Facade().BlastFireballAsync(Cell(2, 2), 1, {})));
        EXPECT_TRUE(Command(Facade().EndTurnAsync({})));
    }
    // The second play and the last turn's end; the end step and the result follow on the socket.
    void PlayToTheEnd(bool play = true) {
        if (play) {
            EXPECT_TRUE(Command(Facade().PlayCardAsync("card-p2", Cell(0, 0), nullptr, {})));
        }
        EXPECT_TRUE(Command(Facade().EndTurnAsync({})));
        EXPECT_TRUE(Loop().RunUntil([&] { return Status().End().Value() != nullptr; }, 400, 0.05));
    }

    // Quits the duel and takes the versus overlay away, as the next start expects.
    void EndDuel() {
        Bootstrap().Quit();
        ASSERT_TRUE(Until([&] { return !Nav().IsBusy() && _standin.GameSocket().OpenCount() == 0; }, 2000));
        if (Nav().IsTransitionSceneLoaded("VersusScene")) {
            ASSERT_TRUE(Finish(Nav().RemoveTransitionSceneAsync("VersusScene"), 200));
        }
        Clears = 0;
    }

    // The numbers the history's messages publish under, one per action and per step but the end step,
    // whose publication waits out its delay.
    Numbers Expected() {
        Numbers numbers;
        for (const auto& item : Duels().History(PLAYER)) {
            const auto& message = item.as_object();
            const auto numbering = static_cast<int32_t>(message.at("numbering").as_int64());
            const std::string type(message.at("type").as_string());
            if (type == "ACTION") numbers.insert(numbers.end(), message.at("actions").as_array().size(), numbering);
            if (type == "STEP" && message.at("step").at("type") != "END") numbers.push_back(numbering);
        }
        return numbers;
    }

    // The root's state as the fold describes it: board, health, power and turn (the hand is filled by
    // the mulligan's view, which is not loaded here).
    std::string RootState() {
        Model model;
        auto* board = RootService<Core::Scenes::Main::Play::Root::Gameplay::Services::PlayBoardService>();
        auto* participants = RootService<Core::Scenes::Main::Play::Root::Gameplay::Services::PlayParticipantsService>();
        auto* turn = RootService<Core::Scenes::Main::Play::Root::Gameplay::Services::PlaySwapTurnService>();
        if (!board || !participants || !turn) return "no root";
        for (int32_t x = 0; x < 4; ++x)
            for (int32_t y = 0; y < 4; ++y)
                if (const auto& card = board->Cards().Item({x, y})) model.Board[{x, y}] = UuidOf(card);
        if (const auto& player = participants->PlayerState().Value()) {
            model.Health[0] = player->Health;
            model.Power[0] = player->PlayablePower;
        }
        if (const auto& opponent = participants->OpponentState().Value()) {
            model.Health[1] = opponent->Health;
            model.Power[1] = opponent->PlayablePower;
        }
        if (const auto& swap = turn->SwapTurn().Value()) {
            model.Turn = swap->TurnNumber;
            model.YourTurn = swap->IsPlayersTurn;
        }
        return model.Describe();
    }
    std::string FoldState() {
        Model model = State;
        model.Hand.clear();
        model.Ended = model.Result = false;
        return model.Describe();
    }
    // The application container, for what a developer tool resolves from it.
    Platform::DiContainer& Application() { return _container; }
    Platform::Engine& World() { return _world; }

    DuelTesting::ShownPopups Popups;
    DuelTesting::BoardTesting::BoardSounds BoardAudio;
    DuelTesting::BoardTesting::BoardPaintings BoardPainter;
    // Published since the last clear of a held duel: the fold and the numbers it was published under.
    Model State;
    Numbers Stream;
    int Clears = 0;

private:
    void RegisterRealWorld() {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(1280, 720);
        Platform::Application::SetReadOnlyDataPath(SourceDir() + "/data");
        _container.Bind<Core::Services::Audio::AudioService>().FromInstance(BoardAudio);
        _container.Bind<Core::Services::Cards::DisplayCardsService>().FromInstance(BoardPainter);
        _container.BindInterfacesAndSelfTo<Core::Services::Camera::CameraBindingService>().AsSingle();
        _container.BindInterfacesAndSelfTo<Core::Systems::Device::PlatformSystem>().AsSingle();
        _container.Bind<Core::Scenes::Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary>().FromInstance(_blastsLibrary);
        const auto helpersRecord = Core::Scenes::Main::Play::Branches::Helpers::PlayHelpersSceneRecord::Load(SourceDir() + "/data");
        Core::Scenes::Main::Play::Branches::Helpers::PlayHelpersScene::Register(_world.Scenes(), helpersRecord.value());
        Core::Scenes::Main::Play::Branches::World::PlayWorldScene::Register(_world.Scenes());
        _realWorld = true;
    }
    // Registered before the placeholders, which then leave its name to it.
    void RegisterRealHud() {
        _hudRecord = Core::Scenes::Main::Play::Branches::UI::PlayUiSceneRecord::Load(SourceDir() + "/data");
        ASSERT_TRUE(_hudRecord);
        Core::Scenes::Main::Play::Branches::UI::PlayUiScene::Register(_world.Scenes(), *_hudRecord);
        _hudSheet = Core::Services::Addressables::EditorAssets::Load(SourceDir() + "/data");
        ASSERT_TRUE(_hudSheet);
        _container.Bind<Core::Services::Addressables::EditorAssets>().FromInstance(*_hudSheet);
        _container.BindInterfacesAndSelfTo<Core::Services::Navigation::Back::BackService>().AsSingle();
        DuelTesting::BindHudBarServices(_container, _hudRecords, _hudSheet);
        _container.Bind<Core::Services::Settings::SettingsService>().FromInstance(_hudSettings);
    }
    void RegisterRealRoot() {
        using Core::Scenes::Main::Play::Root::PlaySubScenePlaceholder;
        _records = Core::Scenes::Main::Play::Root::Parameters::PlayTuningRecords::Load(SourceDir() + "/data");
        _glow = Core::Scenes::Main::Play::Root::Parameters::PlayGlowParameters::Load(SourceDir() + "/data/PlayGlowParameters.json");
        ASSERT_TRUE(_records && _glow);
        _container.Bind<Core::Scenes::Main::Play::Root::Parameters::PlayGlowParameters>().FromInstance(*_glow);
        Core::Scenes::Main::Play::Root::PlayRootScene::Register(_world.Scenes(), *_records);
        PlaySubScenePlaceholder::Register(_world.Scenes(), "PlayHelpersScene", "PlayRootScene");
        PlaySubScenePlaceholder::Register(_world.Scenes(), "PlayWorldScene", "PlayHelpersScene");
        PlaySubScenePlaceholder::Register(_world.Scenes(), "PlayUiScene", "PlayWorldScene");
        PlaySubScenePlaceholder::Register(_world.Scenes(), "PlayEventScene", "PlayUiScene");
        PlaySubScenePlaceholder::Register(_world.Scenes(), "PlayBlastsScene", "PlayEventScene");
        PlaySubScenePlaceholder::Register(_world.Scenes(), "PlayFieldsScene", "PlayBlastsScene");
        PlaySubScenePlaceholder::Register(_world.Scenes(), "PlayEndScene", "PlayRootScene");
    }
    void Watch() {
        auto& facade = Facade();
        _subscriptions.Add(facade.ActionEvent().Subscribe([this](const DuelFacade::ActionPtr& action) {
            Stream.push_back(Facade().Numbering());
            if (action) Fold(*action);
        }));
        auto& status = Status();
        _subscriptions.Add(status.Init().Subscribe([this](const DuelStatusService::InitValue& step) {
            if (!step) {
                if (_held) {
                    ++Clears;
                    State = Model{};
                    Stream.clear();
                }
                _held = false;
                return;
            }
            _held = true;
            Stream.push_back(Facade().Numbering());
            State.Health[0] = step->Player->HealthPoints;
            State.Health[1] = step->Opponent->HealthPoints;
            State.Power[0] = step->Player->PlayablePower;
            State.Power[1] = step->Opponent->PlayablePower;
        }));
        _subscriptions.Add(status.Mulligan().Subscribe([this](const DuelStatusService::MulliganValue& step) {
            if (!step) return;
            Stream.push_back(Facade().Numbering());
            State.Hand.clear();
            for (const auto& card : step->PlayerHand) State.Hand.push_back(UuidOf(card.Card));
        }));
        _subscriptions.Add(status.Start().Subscribe([this](const DuelStatusService::StartValue& step) {
            if (!step) return;
            Stream.push_back(Facade().Numbering());
            State.Hand.clear();
            if (step->PlayerHand)
                for (const auto& card : *step->PlayerHand) State.Hand.push_back(UuidOf(card));
        }));
        _subscriptions.Add(status.End().Subscribe([this](const DuelStatusService::EndValue& step) {
            if (step) State.Ended = true;
        }));
        _subscriptions.Add(status.Result().Subscribe([this](const DuelStatusService::ResultValue& step) {
            if (!step) return;
            Stream.push_back(Facade().Numbering());
            State.Result = true;
        }));
    }
    void Fold(const Core::Services::Duel::Models::Protocol::DuelAction& action) {
        if (const auto insert = action.BoardCardInsert()) State.Board[{insert->Position.X, insert->Position.Y}] = UuidOf(insert->Card);
        if (const auto remove = action.BoardCardRemove()) State.Board.erase({remove->Position.X, remove->Position.Y});
        if (const auto insert = action.HandCardInsert()) State.Hand.push_back(UuidOf(insert->Card));
        if (const auto remove = action.HandCardRemove()) std::erase(State.Hand, remove->CardUuid);
        if (const auto health = action.HealthUpdate()) State.Health[health->IsPlayers ? 0 : 1] = health->Health;
        if (const auto power = action.PlayablePowerUpdate()) State.Power[power->IsPlayers ? 0 : 1] = power->PlayablePower;
        if (const auto swap = action.SwapTurn()) {
            State.Turn = swap->TurnNumber;
            State.YourTurn = swap->IsPlayersTurn;
        }
    }

    // Read by the HUD's skin loads, which may resume on the world's way out: they outlive it.
    DuelTesting::HudBarRecords _hudRecords;
    std::optional<Core::Scenes::Main::Play::Branches::UI::PlayUiSceneRecord> _hudRecord;
    std::optional<Core::Services::Addressables::EditorAssets> _hudSheet;
    DuelTesting::RecordingSettings _hudSettings;
    Platform::Engine _world;
    WrittenTexts _texts;
    Core::Systems::Network::WebSocket::WebSocketSecrets _secrets;
    Core::Services::Navigation::NavigationSetup _setup;
    Core::Systems::Env::EnvVariables _env;
    Core::Services::Addressables::AddressablesLibrary _labels;
    std::unique_ptr<Platform::ContentSystem> _content;
    Core::Services::Duel::DuelParameters _parameters;
    FakeDecks _decks;
    FakeLobby _lobby;
    Platform::DiContainer _container;
    Platform::CompositeDisposable _subscriptions;
    bool _held = false;
    bool _realRoot;
    bool _realWorld = false;
    Core::Scenes::Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary _blastsLibrary;
    std::optional<Core::Scenes::Main::Play::Root::Parameters::PlayTuningRecords> _records;
    std::optional<Core::Scenes::Main::Play::Root::Parameters::PlayGlowParameters> _glow;
};

// The duel on the real duel root: the state services take what the facade publishes.
class ScriptedDuelRootTest : public ScriptedDuelTest {
protected:
    ScriptedDuelRootTest() : ScriptedDuelTest(true) {}
};

TEST_F(ScriptedDuelTest, AWholeRankedDuelPlaysFromTheJoinToTheQuit) {
    PlayToTheOpponentsTurn();
    ASSERT_TRUE(ReadUpTo(10));
    EXPECT_EQ(State.Board.size(), 2u) << "the opponent's card is on the board";
    PlayToTheEnd();
    EXPECT_TRUE(Status().Result().Value());
    EXPECT_EQ(State.Describe(), Reference());
    EXPECT_EQ(Stream, Expected());
    EXPECT_EQ(Clears, 0);
    EXPECT_EQ(Duels().MalformedCount(), 0u);
    EXPECT_EQ(Duels().Commands().size(), 6u);
    EXPECT_EQ(Duels().LastNumber(), 14);

    // A duel pushed on the dashboard pops back to it, and the game socket closes.
    Bootstrap().Quit();
    EXPECT_TRUE(Until([&] { return !Nav().IsBusy() && Nav().CurrentSceneName() == "DashboardV2Scene"; }, 2000));
    EXPECT_FALSE(Status().IsDuelInitialized());
    EXPECT_TRUE(Until([&] { return _standin.GameSocket().OpenCount() == 0; }, 200));
    EXPECT_FALSE(IsGameConnected());
    EXPECT_TRUE(Popups.Shown.empty());
}

TEST_F(ScriptedDuelTest, TheEndStepIsPublishedOnlyOnceItsDelayHasRunTheResultMeanwhile) {
    PlayToTheOpponentsTurn();
    ASSERT_TRUE(ReadUpTo(10));
    EXPECT_TRUE(Command(Facade().PlayCardAsync("card-p2", Cell(0, 0), nullptr, {})));
    EXPECT_TRUE(Command(Facade().EndTurnAsync({})));
    // The end step and the result come on the socket; the end is read, then waits out its 2 s.
    ASSERT_TRUE(Loop().RunUntil([&] { return Lines("End will be delayed for 2 seconds!") == 1; }, 400, 0.05));
    const double read = Platform::Time::TimeSinceStart();
    ASSERT_TRUE(Loop().RunUntil([&] { return Status().Result().Value() != nullptr; }, 20, 0.05)) << "read right after the end";
    EXPECT_EQ(Status().End().Value(), nullptr);
    EXPECT_TRUE(Status().IsDuelOngoing());
    ASSERT_TRUE(Loop().RunUntil([&] { return Status().End().Value() != nullptr; }, 400, 0.05));
    EXPECT_NEAR(Platform::Time::TimeSinceStart() - read, 2.0, 0.1);
    EXPECT_FALSE(Status().IsDuelOngoing());
    EXPECT_EQ(State.Describe(), Reference());
}

TEST_F(ScriptedDuelTest, ACutWhileTheDuelGoesOnIsResumedFromTheWholeHistory) {
    struct Case {
        const char* Name;
        int32_t CutAfter;
        size_t Held;
    };
    // The opponent's turn pushes 8, 9 and 10: those after the cut wait for the next socket.
    const std::vector<Case> cases = {{"after the first push", 8, 2}, {"after the last push", 10, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(Duels().Play("ranked"));
        Duels().ClearHooks();
        Duels().CutAfter(c.CutAfter);
        const auto sockets = _standin.GameSocket().AcceptedCount();
        const auto reads = _standin.Game().Count("DuelGetCurrentState");
        PlayToTheOpponentsTurn();
        ASSERT_TRUE(Until([&] { return !IsGameConnected(); }, 500));
        EXPECT_EQ(Duels().Held(), c.Held);
        ASSERT_TRUE(Resumed(10));
        EXPECT_EQ(Clears, 1);
        EXPECT_EQ(_standin.GameSocket().AcceptedCount(), sockets + 2) << "the join's and the resume's";
        EXPECT_EQ(_standin.Game().Count("DuelGetCurrentState"), reads + 1);
        EXPECT_EQ(Duels().Held(), 0u);
        // After the resume's clear: the history from the initialise step, each number once, in order.
        EXPECT_EQ(Stream, Expected());
        PlayToTheEnd();
        EXPECT_EQ(Stream, Expected()) << "the live messages follow the history";
        EXPECT_EQ(State.Describe(), Reference());
        EndDuel();
    }
    EXPECT_EQ(Duels().MalformedCount(), 0u);
}

TEST_F(ScriptedDuelTest, APlaySentDuringACutReachesTheServerOnceAndCountsOnce) {
    struct Case {
        const char* Name;
        int AnswerFrames;  // how long the play's answer is held back
        int ClearsBeforeTheAnswer;
    };
    // The current state is answered 40 frames after its request: the play's answer comes before the
    // resume's clear, or well after it.
    const std::vector<Case> cases = {{"answered before the clear", 0, 0}, {"answered after the clear", 120, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(Duels().Play("ranked"));
        Duels().ClearHooks();
        Duels().CutAfter(10);
        Duels().DelayCurrentState(40);
        _standin.Game().DelayFrames("DuelPlayCard", 0);
        const auto plays = Duels().Count("DuelPlayCard");
        PlayToTheOpponentsTurn();
        ASSERT_TRUE(Until([&] { return !IsGameConnected(); }, 500));
        _standin.Game().DelayFrames("DuelPlayCard", c.AnswerFrames);
        auto play = Facade().PlayCardAsync("card-p2", Cell(0, 0), nullptr, {});
        EXPECT_TRUE(Command(play));
        EXPECT_EQ(Clears, c.ClearsBeforeTheAnswer);
        EXPECT_EQ(Duels().Count("DuelPlayCard"), plays + 2) << "sent once, never again";
        ASSERT_TRUE(Resumed(11));
        EXPECT_EQ(Clears, 1);
        EXPECT_EQ(Stream, Expected());
        EXPECT_EQ(State.Board.at({0, 0}), "card-p2");
        EXPECT_EQ(State.Health[1], 10);
        PlayToTheEnd(false);
        EXPECT_EQ(Stream, Expected());
        EXPECT_EQ(State.Describe(), Reference());
        EXPECT_EQ(Duels().Count("DuelPlayCard"), plays + 2);
        EndDuel();
    }
}

TEST_F(ScriptedDuelTest, DisorderedRepeatedForeignAndWithheldNumbersArePublishedOnceInOrder) {
    struct Case {
        const char* Name;
        std::function<void(Standin::ScriptedDuels&)> Hook;
        int Clears;
        size_t ForeignErrors;
    };
    const std::vector<Case> cases = {
        {"pushed out of order", [](auto& d) { d.PushOutOfOrder(8); }, 0, 0},
        {"a push twice", [](auto& d) { d.PushTwice(9); }, 0, 0},
        {"an answer pushed as well", [](auto& d) { d.PushTwice(5); }, 0, 0},
        {"another duel's message first", [](auto& d) { d.PushForeignBefore(9); }, 0, 1},
        {"a number withheld", [](auto& d) { d.Withhold(9); }, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(Duels().Play("ranked"));
        Duels().ClearHooks();
        c.Hook(Duels());
        const auto foreign = Errors("Received a message from an invalid duel");
        const auto reads = _standin.Game().Count("DuelGetCurrentState");
        PlayToTheOpponentsTurn();
        // A withheld number is waited for 10 s, then a resume fills it.
        ASSERT_TRUE(Loop().RunUntil([&] { return Facade().Numbering() == 10 && !Facade().IsReconnecting() && !Nav().IsBusy(); }, 600, 0.05));
        EXPECT_EQ(Clears, c.Clears);
        EXPECT_EQ(_standin.Game().Count("DuelGetCurrentState"), reads + static_cast<size_t>(c.Clears));
        EXPECT_EQ(Errors("Received a message from an invalid duel") - foreign, c.ForeignErrors);
        EXPECT_EQ(Stream, Expected());
        PlayToTheEnd();
        EXPECT_EQ(Stream, Expected());
        EXPECT_EQ(State.Describe(), Reference());
        EndDuel();
    }
    EXPECT_EQ(Errors("Timeout while waiting for message with numbering 9"), 1u);
}

TEST_F(ScriptedDuelRootTest, AResumedDuelReachesTheStateOnlyOnceTheSixthSubSceneHasLoadedThenEqualsItsFold) {
    ASSERT_TRUE(Duels().Play("ranked"));
    Duels().ClearHooks();
    Duels().CutAfter(10);
    PlayToTheOpponentsTurn();
    ASSERT_TRUE(Until([&] { return !IsGameConnected(); }, 500));
    // Counted at each load after the resume's clear: the cards the new root's board holds by then.
    std::vector<size_t> actionsAtLoads;
    std::vector<std::string> loads;
    auto watch = Scenes().SceneLoadedRx().Subscribe([&](Platform::Scene* scene) {
        if (Clears == 0) return;
        loads.push_back(scene->Name());
        size_t cards = 0;
        if (auto* board = RootService<Core::Scenes::Main::Play::Root::Gameplay::Services::PlayBoardService>())
            for (int32_t x = 0; x < 4; ++x)
                for (int32_t y = 0; y < 4; ++y) cards += board->Cards().Item({x, y}) != nullptr;
        actionsAtLoads.push_back(cards);
    });
    ASSERT_TRUE(Resumed(10));
    EXPECT_EQ(Clears, 1);
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads.back(), "PlayFieldsScene");
    for (size_t i = 0; i < actionsAtLoads.size(); ++i) EXPECT_EQ(actionsAtLoads[i], 0u) << "a card on the board before " << loads[i];
    Loop().StepFrames(3);
    EXPECT_EQ(State.Board.size(), 2u);
    EXPECT_EQ(RootState(), FoldState());
    PlayToTheEnd();
    Loop().StepFrames(3);
    EXPECT_EQ(RootState(), FoldState());
    watch.Dispose();
    EndDuel();
}

TEST_F(ScriptedDuelRootTest, TheOpponentsWaveADrawOfFateCountsAndEmotesReachTheRootInTheirOrder) {
    namespace StateServices = Core::Scenes::Main::Play::Root::Gameplay::Services;
    PlayToTheOpponentsTurn();
    ASSERT_TRUE(ReadUpTo(10));
    auto* applier = RootService<Core::Scenes::Main::Play::Root::Gameplay::PlayActionsApplier>();
    auto* emotes = RootService<Core::Scenes::Main::Play::Root::Supplement::Services::PlayEmoteService>();
    ASSERT_TRUE(applier && emotes);
    std::vector<std::string> applied;
    std::vector<float> delays;
    std::vector<std::string> shown;
    Platform::CompositeDisposable subs;
    subs.Add(applier->ApplyEvent().Subscribe([&](const DuelFacade::ActionPtr& action) {
        applied.emplace_back(Core::Utils::Json::EnumToName(action->Type));
        if (const auto move = action->BoardCardMove()) delays.push_back(move->Delay());
    }));
    subs.Add(emotes->PlayerEmoteEvent().Subscribe([&](const std::string& id) { shown.push_back("player " + id); }));
    subs.Add(emotes->OpponentEmoteEvent().Subscribe([&](const std::string& id) { shown.push_back("opponent " + id); }));

    ASSERT_TRUE(Duels().Produce("scene-wave"));
    ASSERT_TRUE(ReadUpTo(11));
    EXPECT_EQ(delays, (std::vector<float>{0.5f, 0.6f}));
    auto* board = RootService<StateServices::PlayBoardService>();
    ASSERT_NE(board->Cards().Item({1, 2}), nullptr);
    ASSERT_NE(board->Cards().Item({2, 2}), nullptr);
    EXPECT_EQ(board->Cards().Item({1, 2})->Uuid(), "card-p1");
    EXPECT_EQ(board->Cards().Item({2, 2})->Uuid(), "card-o1");
    EXPECT_EQ(board->Cards().Item({1, 1}), nullptr);

    applied.clear();
    ASSERT_TRUE(Duels().Produce("scene-fate"));
    ASSERT_TRUE(ReadUpTo(13));
    EXPECT_EQ(applied, (std::vector<std::string>{"SPECIAL_ATTACK", "SWAP_TURN"}));
    Loop().StepSeconds(2.6);
    EXPECT_EQ(applied, (std::vector<std::string>{"SPECIAL_ATTACK", "SWAP_TURN", "HAND_CARD_INSERT", "HAND_CARD_UPDATE"}));
    const auto drawn = RootService<StateServices::PlayHandService>()->Get("card-f1");
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->CurrentPower(), 8);

    applied.clear();
    ASSERT_TRUE(Duels().Produce("scene-counts"));
    ASSERT_TRUE(ReadUpTo(14));
    EXPECT_EQ(applied, (std::vector<std::string>{"LOOT_CHARGE_UPDATE", "SPECIAL_ATTACK_COUNT_UPDATE"}));

    ASSERT_TRUE(Duels().Produce("scene-emotes"));
    EXPECT_TRUE(Until([&] { return shown.size() >= 2; }, 200));
    EXPECT_EQ(shown, (std::vector<std::string>{"player emote-wave", "opponent emote-laugh"}));
    EXPECT_EQ(Duels().MalformedCount(), 0u);
    subs.Dispose();
}


// What the enricher added to each published action, in the words the table below expects.
std::string EnrichedOf(const DuelFacade::ActionPtr& action) {
    using DTO::TcgCommon::ActionTypes;
    const auto cellOf = [](const auto& cell) { return std::to_string(cell.X) + "," + std::to_string(cell.Y); };
    switch (action->Type) {
        case ActionTypes::BOARD_CARD_MOVE: {
            char delay[16];
            std::snprintf(delay, sizeof(delay), "%.1f", action->BoardCardMove()->Delay());
            return std::string("move ") + delay;
        }
        case ActionTypes::BOARD_CARD_INSERT: return action->BoardCardInsert()->IsHack() ? "insert hack" : "insert";
        case ActionTypes::HAND_CARD_REMOVE: {
            const auto removal = action->HandCardRemove();
            return std::string("hand remove") + (removal->IsTransfer() ? " transfer" : "") + (removal->IsHack() ? " hack" : "");
        }
        case ActionTypes::RUNE_ACTION: {
            const auto& cell = action->Rune()->EffectPosition();
            return "rune " + (cell ? cellOf(*cell) : std::string("none"));
        }
        case ActionTypes::AFFINITY_REMOVE: {
            const auto affinity = action->AffinityRemove();
            return "affinity " + UuidOf(affinity->StartCard()) + ">" + UuidOf(affinity->EndCard());
        }
        default: return std::string(Core::Utils::Json::EnumToName(action->Type));
    }
}

TEST_F(ScriptedDuelRootTest, EachScriptedMessageIsCompletedFromTheStateAndReachesTheRoot) {
    namespace StateServices = Core::Scenes::Main::Play::Root::Gameplay::Services;
    using Strings = std::vector<std::string>;
    PlayToTheOpponentsTurn();
    ASSERT_TRUE(ReadUpTo(10));
    auto* applier = RootService<Core::Scenes::Main::Play::Root::Gameplay::PlayActionsApplier>();
    auto* previews = RootService<Core::Scenes::Main::Play::Root::Supplement::Services::PlayCapturePreviewService>();
    auto* field = RootService<StateServices::PlayFieldService>();
    auto* hand = RootService<StateServices::PlayHandService>();
    ASSERT_TRUE(applier && previews && field && hand);
    Strings published, applied, fields;
    Platform::CompositeDisposable subs;
    subs.Add(Facade().ActionEvent().Subscribe([&](const DuelFacade::ActionPtr& action) {
        if (action) published.push_back(EnrichedOf(action));
    }));
    subs.Add(applier->ApplyEvent().Subscribe([&](const DuelFacade::ActionPtr& action) {
        applied.emplace_back(Core::Utils::Json::EnumToName(action->Type));
    }));
    subs.Add(field->Field().Subscribe([&](const StateServices::PlayFieldService::FieldValue& value) {
        fields.push_back(value ? std::string(Core::Utils::Json::EnumToName(value->Element)) + " " + std::to_string(value->RemainingTurnCount) : "none");
    }));
    const auto captures = [&](const char* card, int32_t x, int32_t y) {
        const auto conditions = previews->GetCapturables(card, {x, y});
        if (!conditions) return std::string("none");
        std::string text;
        for (const auto* cells : {&conditions->DirectCaptures, &conditions->IndirectCaptures}) {
            text += text.empty() ? "" : " |";
            if (*cells)
                for (const auto& cell : **cells) text += " " + std::to_string(cell.X) + "," + std::to_string(cell.Y);
        }
        return text;
    };

    struct Case {
        const char* Batch;
        Strings Published;  // as completed by the enricher
        Strings Applied;
        std::function<void()> Check;
    };
    // In this order: each batch starts from the board the one before left. The board holds card-p1 at
    // 1,1 and card-o1 at 2,1 when the first one comes.
    const std::vector<Case> cases = {
        {"scene-wave-level-2", {"SPECIAL_ATTACK", "move 0.0", "move 0.0"}, {"SPECIAL_ATTACK", "BOARD_CARD_MOVE", "BOARD_CARD_MOVE"},
         [&] { EXPECT_EQ(RootState().substr(0, 31), "board 1,2=card-p1 2,2=card-o1 |"); }},
        // The server repeats a move: both take the first record's place, the second finds its cell empty.
        {"scene-wave-twice", {"SPECIAL_ATTACK", "move 0.5", "move 0.5"}, {"SPECIAL_ATTACK", "BOARD_CARD_MOVE"},
         [&] {
             EXPECT_EQ(Errors("Failed to move card on board!"), 1u);
             EXPECT_EQ(RootState().substr(0, 31), "board 1,3=card-p1 2,2=card-o1 |");
         }},
        {"scene-hand-to-board", {"HAND_CARD_INSERT", "hand remove transfer", "insert"}, {"HAND_CARD_INSERT", "HAND_CARD_REMOVE", "BOARD_CARD_INSERT"},
         [&] {
             EXPECT_EQ(hand->Get("card-h1"), nullptr);
             EXPECT_NE(RootState().find("0,3=card-h1"), std::string::npos);
         }},
        {"scene-hack", {"SPECIAL_ATTACK", "insert hack"}, {"SPECIAL_ATTACK", "BOARD_CARD_INSERT"},
         [&] { EXPECT_NE(RootState().find("3,0=card-h2"), std::string::npos); }},
        // Explosive takes effect on its own card's cell, mage on its first target.
        {"scene-runes", {"rune 1,3", "rune 0,0"}, {"RUNE_ACTION", "RUNE_ACTION"}, [] {}},
        {"scene-affinity", {"BOARD_CARD_REMOVE", "affinity card-o1>card-p1"}, {"BOARD_CARD_REMOVE", "AFFINITY_REMOVE"},
         [&] { EXPECT_EQ(RootState().find("2,2="), std::string::npos); }},
        {"scene-field-end", {"FIELD_UPDATE", "FIELD_UPDATE"}, {"FIELD_UPDATE", "FIELD_UPDATE"},
         [&] { EXPECT_EQ(fields, (Strings{"none", "WATER 2", "none"})); }},
        // Both sides' cards in one preview; the empty one that follows answers none for any.
        {"scene-previews", {}, {},
         [&] {
             EXPECT_EQ(captures("card-p1", 1, 3), " 0,3 |");
             EXPECT_EQ(captures("card-h2", 3, 0), " 3,1 | 2,0");
             EXPECT_EQ(captures("card-h2", 1, 3), "none");
             EXPECT_EQ(captures("card-x", 1, 3), "none");
         }},
        {"scene-previews-empty", {}, {}, [&] { EXPECT_EQ(captures("card-p1", 1, 3), "none"); }},
        // The board's scripts: the opponent's play with a capture and a failed capture, then a swap, an
        // immunity and a removal.
        {"board-opponent-plays", {"insert", "ATTACK", "ATTACK"}, {"BOARD_CARD_INSERT", "ATTACK", "ATTACK"},
         [&] { EXPECT_NE(RootState().find("1,2=card-o3"), std::string::npos); }},
        {"board-swap-immune-remove", {"BOARD_CARD_SWAP", "BOARD_CARD_UPDATE", "BOARD_CARD_REMOVE"},
         {"BOARD_CARD_SWAP", "BOARD_CARD_UPDATE", "BOARD_CARD_REMOVE"},
         [&] {
             EXPECT_NE(RootState().find("3,0=card-o3"), std::string::npos);
             EXPECT_NE(RootState().find("1,2=card-h2"), std::string::npos);
             EXPECT_EQ(RootState().find("0,3="), std::string::npos);
         }},
        // A level-3 wave: its moves start one after another after the first wait, and each card lands.
        {"board-wave-level-3", {"SPECIAL_ATTACK", "move 0.5", "move 0.6", "move 0.7"},
         {"SPECIAL_ATTACK", "BOARD_CARD_MOVE", "BOARD_CARD_MOVE", "BOARD_CARD_MOVE"},
         [&] {
             const auto state = RootState();
             EXPECT_EQ(state.substr(0, state.find(" | hand")), "board 2,2=card-h2 2,3=card-p1 3,1=card-o3");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Batch);
        published.clear();
        applied.clear();
        ASSERT_TRUE(Duels().Produce(c.Batch));
        ASSERT_TRUE(ReadUpTo(Duels().LastNumber()));
        Loop().StepSeconds(1.5);
        EXPECT_EQ(published, c.Published);
        EXPECT_EQ(applied, c.Applied);
        c.Check();
    }
    EXPECT_EQ(Duels().MalformedCount(), 0u);
    subs.Dispose();
}


// The scripted duel on the real root and world: the stand-in's messages reach the board's cards.
// The hand's scripts: each command's answer as the server gives it, in the order the commands arrive.
TEST_F(ScriptedDuelTest, TheHandScriptsAnswerMarksPlaysDiscardsAndDrawsAsTheyAreWritten) {
    using Pairs = std::vector<DuelFacade::MulliganPair>;
    const auto joinDuel = [&] {
        auto join = Bootstrap().JoinQueueAwaitable(true);
        ASSERT_TRUE(Finish(join, 2000));
        ASSERT_TRUE(join.IsSucceeded() && join.Result());
        ASSERT_TRUE(ReadUpTo(2));
    };
    const auto marks = [](bool first, bool second) {
        return Pairs{{"card-h1", first}, {"card-h2", second}, {"card-h3", false}, {"card-h4", false}};
    };

    ASSERT_TRUE(Duels().Play("mulligan-refused"));
    joinDuel();
    EXPECT_FALSE(Command(Facade().MulliganAsync(marks(true, false), false, {})));
    EXPECT_FALSE(Command(Facade().MulliganAsync(marks(true, true), false, {})));
    ASSERT_TRUE(Duels().Produce("start"));
    ASSERT_TRUE(ReadUpTo(3));
    EXPECT_EQ(State.Hand, (std::vector<std::string>{"card-h1", "card-h2", "card-h3", "card-h4"}));
    EndDuel();

    ASSERT_TRUE(Duels().Play("hand"));
    joinDuel();
    EXPECT_TRUE(Command(Facade().MulliganAsync(marks(true, false), false, {})));
    EXPECT_TRUE(Command(Facade().MulliganAsync(marks(true, true), false, {})));
    EXPECT_TRUE(Command(Facade().MulliganAsync(marks(true, true), true, {})));
    ASSERT_TRUE(ReadUpTo(3));
    struct Case {
        const char* Name;
        std::function<Platform::Task<bool>()> Send;
        bool Accepted;
    } cases[] = {
        {"play accepted", [&] { return Facade().PlayCardAsync("card-h1", Cell(1, 1), nullptr, {}); }, true},
        {"play refused by a probe", [&] { return Facade().PlayCardAsync("card-h3", Cell(2, 2), nullptr, {}); }, false},
        {"play refused by an error", [&] { return Facade().PlayCardAsync("card-h3", Cell(2, 2), nullptr, {}); }, false},
        {"discard accepted", [&] { return Facade().DiscardAsync("card-h2", {}); }, true},
        {"discard refused", [&] { return Facade().DiscardAsync("card-h3", {}); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Command(c.Send()), c.Accepted);
    }
    ASSERT_TRUE(ReadUpTo(Duels().LastNumber()));
    EXPECT_EQ(State.Board.at({1, 1}), "card-h1");
    EXPECT_EQ(State.Hand, (std::vector<std::string>{"card-h3", "card-h4"}));
    ASSERT_TRUE(Duels().Produce("hand-field-card"));
    ASSERT_TRUE(Duels().Produce("hand-overflow"));
    ASSERT_TRUE(ReadUpTo(Duels().LastNumber()));
    EXPECT_EQ(State.Hand, (std::vector<std::string>{"card-h3", "card-h4", "card-fd"})) << "the overflowing card stays out";
    EXPECT_EQ(Duels().MalformedCount(), 0u);
    EndDuel();
}

class ScriptedDuelBoardTest : public ScriptedDuelTest {
protected:
    explicit ScriptedDuelBoardTest(bool realContent = false, bool realHud = false) : ScriptedDuelTest(true, true, realContent, realHud) {}

    Core::Scenes::Main::Play::Root::Helpers::PlayCardDisplayer3D* BoardCardAt(int32_t x, int32_t y) {
        auto* world = Scenes().GetSceneByName("PlayWorldScene");
        auto* cards = world && world->Container()
                          ? world->Container()->TryResolve<Core::Scenes::Main::Play::Branches::World::Board::Cards::View::PlayBoardCardsController>()
                          : nullptr;
        return cards ? cards->Get(Core::Scenes::Main::Play::Utils::Grid::Coordinates(x, y)) : nullptr;
    }
    bool GlowsAs(int32_t x, int32_t y, bool isPlayer) {
        auto* card = BoardCardAt(x, y);
        auto* glow = RootService<Core::Scenes::Main::Play::Root::Parameters::PlayGlowParameters>();
        auto* settings = RootService<Core::Services::Persistance::PersistanceService>();
        if (!card || !glow || !settings) return false;
        const auto expected = glow->GetColors(isPlayer, *settings);
        const auto actual = card->GetGlowColors();
        const auto near = [](Platform::Color a, Platform::Color b) {
            return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
        };
        return near(actual.first, expected.first) && near(actual.second, expected.second);
    }
    template <class T>
    T* WorldService() {
        auto* world = Scenes().GetSceneByName("PlayWorldScene");
        return world && world->Container() ? world->Container()->TryResolve<T>() : nullptr;
    }
    // Where the duel camera shows a cell's centre, in screen pixels.
    Platform::Vector2 ScreenOf(int32_t x, int32_t y) {
        auto* cam = WorldService<Core::Scenes::Main::Play::Branches::World::Helpers::PlayCamera>();
        auto* positions = RootService<Core::Scenes::Main::Play::Root::Helpers::PlayCoordinatesService>();
        if (!cam || !positions) return {0.0f, 0.0f};
        const auto point = cam->GetCamera()->WorldToScreenPoint(positions->GetPosition({x, y}));
        return {point.x, point.y};
    }
    // The cells whose capture mark is shown, in reading order.
    std::vector<std::string> Marked() {
        std::vector<std::string> cells;
        auto* marks = WorldService<Core::Scenes::Main::Play::Branches::World::Board::Captures::View::PlayBoardCapturesPreviewController>();
        if (!marks) return {"no marks"};
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 4; ++x)
                if (auto* widget = marks->Widget({x, y}); widget && widget->IsVisible()) cells.push_back(std::to_string(x) + "," + std::to_string(y));
        return cells;
    }
    // Joined, the duel screen loaded with its six sub-scenes.
    void JoinAndLoad() {
        auto join = Bootstrap().JoinQueueAwaitable(true);
        ASSERT_TRUE(Finish(join, 2000));
        ASSERT_TRUE(join.IsSucceeded() && join.Result());
        ASSERT_TRUE(Until([&] { return Scenes().GetSceneByName("PlayFieldsScene") != nullptr && !Nav().IsBusy(); }, 2000));
        Loop().StepSeconds(2.0);
    }
};

// The content of this world has no card back at all: both sides get the default back with a line each,
// and the player's play, the opponent's answer and a wave still reach their cells.
TEST_F(ScriptedDuelBoardTest, TheOpeningAndAWaveLandOnTheBoardWithDefaultBacksWhenTheContentLacksTheKeys) {
    PlayToTheOpponentsTurn();
    ASSERT_TRUE(ReadUpTo(10));
    Loop().StepSeconds(3.0);
    EXPECT_EQ(Errors("No player card back for the key \"CARDBACK-001\""), 1u);
    EXPECT_EQ(Errors("No opponent card back for the key \"CARDBACK-002\""), 1u);
    ASSERT_NE(BoardCardAt(1, 1), nullptr) << "the player's play";
    ASSERT_NE(BoardCardAt(2, 1), nullptr) << "the opponent's play";
    EXPECT_TRUE(GlowsAs(1, 1, true));
    EXPECT_TRUE(GlowsAs(2, 1, false));

    ASSERT_TRUE(Duels().Produce("scene-wave-level-2"));
    ASSERT_TRUE(ReadUpTo(Duels().LastNumber()));
    Loop().StepSeconds(3.0);
    EXPECT_EQ(BoardCardAt(1, 1), nullptr);
    EXPECT_EQ(BoardCardAt(2, 1), nullptr);
    EXPECT_TRUE(GlowsAs(1, 2, true));
    EXPECT_TRUE(GlowsAs(2, 2, false));
    // The hand's removal of the played card fails here (no hand view fills the hand); the board's cards do not.
    EXPECT_EQ(Errors("PlayBoardCards"), 0u);
}

// The rival's capture and the server's preview of a drawn card, as the stand-in sends them, on the real
// world: the captured card ends in the rival's glow, and pointing at the previewed cell through the duel
// camera marks the cells the card would take, until the pointer leaves the board.
TEST_F(ScriptedDuelBoardTest, TheRivalsCaptureAndTheServersPreviewShowOnTheBoard) {
    PlayToTheOpponentsTurn();
    ASSERT_TRUE(ReadUpTo(10));
    Loop().StepSeconds(3.0);
    ASSERT_TRUE(Duels().Produce("board-captures"));
    ASSERT_TRUE(ReadUpTo(Duels().LastNumber()));
    Loop().StepSeconds(3.0);
    EXPECT_EQ(BoardAudio.Count("sfx-play-card-capture-success"), 1u);
    EXPECT_TRUE(GlowsAs(1, 1, false)) << "captured, card-p1 glows as the rival's";
    EXPECT_TRUE(GlowsAs(1, 2, false));
    EXPECT_TRUE(GlowsAs(2, 1, false));

    ASSERT_TRUE(Duels().Produce("board-previews"));
    ASSERT_TRUE(ReadUpTo(Duels().LastNumber()));
    auto* hand = RootService<Core::Scenes::Main::Play::Root::Gameplay::Services::PlayHandService>();
    ASSERT_NE(hand, nullptr);
    int32_t drawn = -1;
    for (size_t i = 0; i < hand->Cards().Count(); ++i)
        if (UuidOf(hand->Cards()[i]) == "card-h3") drawn = static_cast<int32_t>(i);
    ASSERT_GE(drawn, 0) << "the drawn card is in the hand";
    hand->SetSelection(drawn);
    Platform::TestInput::Hover(ScreenOf(3, 1));
    Loop().StepSeconds(0.3);
    EXPECT_EQ(Marked(), (std::vector<std::string>{"1,1", "2,1"}));
    Platform::TestInput::Hover({5.0f, 5.0f});
    Loop().StepSeconds(0.3);
    EXPECT_TRUE(Marked().empty());
    EXPECT_EQ(Duels().MalformedCount(), 0u);
    EndDuel();
}

// A spectator watches the host's and the guest's battles as the lobby relays them: whichever side
// attacks, the first battle of a message waits for the placement flight, the second one none.
TEST_F(ScriptedDuelBoardTest, ASpectatorsFirstBattleOfAMessageWaitsForTheFlightWhicheverSideAttacks) {
    ASSERT_TRUE(Duels().Play("spectated"));
    // The lobby scene makes a watcher a spectator as the relayed events come.
    auto role = Facade().LobbyEvent().Subscribe([this](const DuelFacade::LobbyPtr&) { Status().SetRole(Core::Services::Duel::DuelRole::Spectator); });
    JoinAndLoad();
    ASSERT_EQ(Status().Role(), Core::Services::Duel::DuelRole::Spectator);
    ASSERT_TRUE(Duels().Produce("spectator-opening"));
    Loop().StepSeconds(3.0);
    ASSERT_NE(BoardCardAt(2, 2), nullptr);
    ASSERT_NE(BoardCardAt(3, 1), nullptr);

    auto* applier = RootService<Core::Scenes::Main::Play::Root::Gameplay::PlayActionsApplier>();
    auto* board = RootService<Core::Scenes::Main::Play::Root::Parameters::PlayBoardParameters>();
    auto* capture = RootService<Core::Scenes::Main::Play::Root::Parameters::PlayCaptureParameters>();
    ASSERT_TRUE(applier && board && capture);
    ASSERT_GT(board->SplineTotalDuration(), board->TransferDuration + 0.1f) << "the two delays must differ";
    std::optional<double> attacked;
    auto watch = applier->ApplyEvent().Subscribe([&](const DuelFacade::ActionPtr& action) {
        if (action && action->Type == DTO::TcgCommon::ActionTypes::ATTACK && !attacked) attacked = Platform::Time::TimeSinceStart();
    });
    const double frame = 0.05;
    const double flipped = std::max(capture->JumpDuration, capture->FlipDelay + capture->FlipDuration);
    struct Case {
        const char* Batch;
        int32_t X, Y;     // the captured card's cell
        bool HostsAfter;  // it then glows as the watched player's
        bool SecondFails; // a second battle follows in the same message
    };
    for (const Case c : {Case{"spectator-host-battles", 2, 2, true, true}, Case{"spectator-guest-battles", 2, 1, false, false}}) {
        SCOPED_TRACE(c.Batch);
        attacked.reset();
        const size_t from = BoardAudio.Played.size();
        ASSERT_TRUE(Duels().Produce(c.Batch));
        ASSERT_TRUE(Until([&] { return attacked.has_value(); }, 500));
        Loop().StepSeconds(3.0);
        const auto captured = BoardAudio.FirstTime("sfx-play-card-capture-success", from);
        ASSERT_TRUE(captured.has_value());
        EXPECT_NEAR(*captured - *attacked, board->SplineTotalDuration(), frame);
        const auto failed = BoardAudio.FirstTime("sfx-play-card-capture-failure", from);
        EXPECT_EQ(failed.has_value(), c.SecondFails);
        if (failed) {
            EXPECT_NEAR(*failed - *captured, flipped, frame) << "the second battle starts once the first has ended";
        }
        EXPECT_TRUE(GlowsAs(c.X, c.Y, c.HostsAfter));
    }
    watch.Dispose();
    role.Dispose();
    EndDuel();
}

// The content holds the player's card back but not the rival's: only the rival's side gets the default
// back, with one line naming it, and the rival's card still lands in its cell.
class ScriptedDuelContentTest : public ScriptedDuelBoardTest {
protected:
    ScriptedDuelContentTest() : ScriptedDuelBoardTest(true) {}
};

TEST_F(ScriptedDuelContentTest, OnlyTheSideWhoseCardBackTheContentLacksGetsTheDefaultBack) {
    ASSERT_TRUE(Duels().Play("unknown-back"));
    ASSERT_TRUE(DownloadContent());
    JoinAndLoad();
    auto* assets = RootService<Core::Scenes::Main::Play::Branches::World::Helpers::PlayAssetsService>();
    ASSERT_NE(assets, nullptr);
    ASSERT_TRUE(Until([&] { return assets->PlayerCardBack() && assets->OpponentCardBack(); }, 500));
    EXPECT_EQ(Errors("No player card back"), 0u);
    EXPECT_EQ(Errors("No opponent card back for the key \"CARDBACK-404\""), 1u);
    EXPECT_NE(assets->PlayerCardBack()->Name, "card-back-default");
    EXPECT_EQ(assets->OpponentCardBack()->Name, "card-back-default");
    ASSERT_TRUE(Duels().Produce("rival-plays"));
    ASSERT_TRUE(ReadUpTo(Duels().LastNumber()));
    Loop().StepSeconds(3.0);
    ASSERT_NE(BoardCardAt(2, 1), nullptr);
    EXPECT_TRUE(GlowsAs(2, 1, false));
    EndDuel();
}

// A resumed duel skips the intro: the new world's camera stands in the normal pose from its first frames.
TEST_F(ScriptedDuelBoardTest, AResumedDuelsCameraStartsInTheNormalPose) {
    ASSERT_TRUE(Duels().Play("ranked"));
    Duels().ClearHooks();
    Duels().CutAfter(10);
    PlayToTheOpponentsTurn();
    ASSERT_TRUE(Until([&] { return !IsGameConnected(); }, 500));
    // Read as the resumed duel's last sub-scene loads, a few frames after the new world started.
    std::optional<float> altitude, tilt;
    auto watch = Scenes().SceneLoadedRx().Subscribe([&](Platform::Scene* scene) {
        if (Clears == 0 || scene->Name() != "PlayFieldsScene") return;
        auto* world = Scenes().GetSceneByName("PlayWorldScene");
        auto* cam = world && world->Container() ? world->Container()->TryResolve<Core::Scenes::Main::Play::Branches::World::Helpers::PlayCamera>()
                                                : nullptr;
        if (!cam) return;
        altitude = cam->GetAltitude();
        tilt = cam->GetTilt();
    });
    ASSERT_TRUE(Resumed(10));
    watch.Dispose();
    auto* params = RootService<Core::Scenes::Main::Play::Root::Parameters::PlayCameraParameters>();
    auto* platform = RootService<Core::Systems::Device::PlatformSystem>();
    ASSERT_TRUE(params && platform);
    const float t = platform->MiddleNormalized();
    ASSERT_GT(std::abs(params->GetAltitude(t) - params->GetAnimAltitude(t)), 0.1f) << "the intro's first pose must differ";
    ASSERT_TRUE(altitude && tilt);
    EXPECT_NEAR(*altitude, params->GetAltitude(t), 1e-3f);
    EXPECT_NEAR(*tilt, params->GetTilt(t), 1e-2f);
    EXPECT_NE(BoardCardAt(1, 1), nullptr);
    EndDuel();
}

// The generated long duel (standin/tools/generate_long_duel.py): its 1,000 actions follow the mulligan
// on the socket, which is cut halfway; the resume replays the whole history into a new root.
TEST_F(ScriptedDuelRootTest, ALongDuelCutHalfwayIsResumedAndTheRootEqualsItsFold) {
    ASSERT_TRUE(Duels().Play("long"));
    Duels().ClearHooks();
    Duels().CutAfter(52);
    auto join = Bootstrap().JoinQueueAwaitable(true);
    ASSERT_TRUE(Finish(join, 2000));
    ASSERT_TRUE(join.IsSucceeded() && join.Result());
    ASSERT_TRUE(ReadUpTo(2));
    EXPECT_TRUE(Command(Facade().MulliganAsync(std::vector<DuelFacade::MulliganPair>{}, true, {})));
    ASSERT_TRUE(Until([&] { return !IsGameConnected(); }, 2000));
    EXPECT_GT(Duels().Held(), 0u);
    const int32_t last = Duels().LastNumber();
    EXPECT_EQ(last, 103) << "initialise, mulligan, start and 100 messages";
    ASSERT_TRUE(Resumed(last));
    EXPECT_EQ(Clears, 1);
    Loop().StepFrames(3);
    EXPECT_EQ(Stream, Expected());
    EXPECT_EQ(Stream.size(), 1003u);
    EXPECT_EQ(RootState(), FoldState());
    // The applier's refusals all name where the card was not found.
    EXPECT_EQ(Errors(" board!") + Errors(" hand!") + Errors("Failed to apply action"), 0u) << "every generated action applies";
    EndDuel();
}

// What the duel shows after a message: each cell's card with its power and side, the hand, and both
// sides' health and power with the turn.
struct DuelShown {
    struct Cell {
        std::string Uuid;
        int32_t Power = 0;
        bool Players = false;
    };
    std::map<std::pair<int32_t, int32_t>, Cell> Board;
    std::vector<std::string> Hand;
    int32_t Health[2] = {0, 0};
    int32_t Power[2] = {0, 0};
    int32_t Turn = 0;
    bool YourTurn = false;
    // Kinds of action the reference does not fold: none may come, or the comparison would miss them.
    std::vector<std::string> Unfolded;

    std::string Describe() const {
        std::string text = "board";
        for (const auto& [cell, card] : Board)
            text += " " + std::to_string(cell.first) + "," + std::to_string(cell.second) + "=" + card.Uuid + "/" + std::to_string(card.Power) +
                    (card.Players ? "/player" : "/rival");
        text += " | hand";
        for (const auto& card : Hand) text += " " + card;
        text += " | health " + std::to_string(Health[0]) + "/" + std::to_string(Health[1]);
        text += " | power " + std::to_string(Power[0]) + "/" + std::to_string(Power[1]);
        text += " | turn " + std::to_string(Turn) + (YourTurn ? " yours" : " theirs");
        return text;
    }
};

// The stand-in's ranked-by-input duel under the real root, world and HUD.
class ScriptedDuelHudTest : public ScriptedDuelBoardTest {
protected:
    ScriptedDuelHudTest() : ScriptedDuelBoardTest(false, true) {}

    // The reference: the messages the stand-in sent the player up to this number, folded from their JSON.
    DuelShown FoldHistory(int32_t upTo) {
        DuelShown shown;
        const auto cellOf = [](const json::value& position) {
            return std::pair{static_cast<int32_t>(position.at("x").to_number<int64_t>()), static_cast<int32_t>(position.at("y").to_number<int64_t>())};
        };
        const auto number = [](const json::value& value) { return static_cast<int32_t>(value.to_number<int64_t>()); };
        const auto uuidOf = [](const json::value& card) { return std::string(card.at("uuid").as_string()); };
        for (const auto& item : Duels().History(PLAYER)) {
            const auto& message = item.as_object();
            if (number(message.at("numbering")) > upTo) break;
            const std::string type(message.at("type").as_string());
            if (type == "STEP") {
                const auto& step = message.at("step").as_object();
                const std::string kind(step.at("type").as_string());
                if (kind == "INIT") {
                    const auto& init = step.at("initialize");
                    shown.Health[0] = number(init.at("player").at("healthPoints"));
                    shown.Health[1] = number(init.at("opponent").at("healthPoints"));
                    shown.Power[0] = number(init.at("player").at("playablePower"));
                    shown.Power[1] = number(init.at("opponent").at("playablePower"));
                } else if (kind == "MULLIGAN") {
                    shown.Hand.clear();
                    for (const auto& entry : step.at("mulligan").at("playerHand").as_array()) shown.Hand.push_back(uuidOf(entry.at("card")));
                } else if (kind == "START") {
                    shown.Hand.clear();
                    if (const auto* hand = step.at("start").as_object().if_contains("playerHand"))
                        for (const auto& card : hand->as_array()) shown.Hand.push_back(uuidOf(card));
                }
                continue;
            }
            if (type != "ACTION") continue;
            for (const auto& value : message.at("actions").as_array()) {
                const auto& action = value.as_object();
                const std::string kind(action.at("type").as_string());
                const int side = action.at("initiatorProfileId") == PLAYER ? 0 : 1;
                if (kind == "BOARD_CARD_INSERT") {
                    const auto& insert = action.at("boardCardInsert");
                    shown.Board[cellOf(insert.at("position"))] = {uuidOf(insert.at("card")), number(insert.at("card").at("power")), side == 0};
                } else if (kind == "BOARD_CARD_REMOVE") {
                    shown.Board.erase(cellOf(action.at("boardCardRemove").at("position")));
                } else if (kind == "BOARD_CARD_UPDATE") {
                    const auto& update = action.at("boardCardUpdate").as_object();
                    for (auto& [cell, card] : shown.Board) {
                        if (card.Uuid != update.at("cardUuid").as_string()) continue;
                        if (const auto* control = update.if_contains("controlUpdate")) card.Players = control->at("isYours").as_bool();
                        if (const auto* power = update.if_contains("power")) card.Power = number(power->at("currentPower"));
                    }
                } else if (kind == "HAND_CARD_INSERT") {
                    shown.Hand.push_back(uuidOf(action.at("handCardInsert").at("card")));
                } else if (kind == "HAND_CARD_REMOVE") {
                    std::erase(shown.Hand, std::string(action.at("handCardRemove").at("cardUuid").as_string()));
                } else if (kind == "HEALTH_UPDATE") {
                    shown.Health[side] = number(action.at("healthUpdate").at("health"));
                } else if (kind == "PLAYABLE_POWER_UPDATE") {
                    shown.Power[side] = number(action.at("playablePowerUpdate").at("power"));
                } else if (kind == "SWAP_TURN") {
                    shown.Turn = number(action.at("swapTurn").at("turnNumber"));
                    shown.YourTurn = action.at("swapTurn").at("yourTurn").as_bool();
                } else if (kind != "ATTACK") {
                    // A battle only animates: the control it gives comes with the card's update.
                    shown.Unfolded.push_back(kind);
                }
            }
        }
        return shown;
    }

    // The duel root's state, in the reference's terms.
    DuelShown Root() {
        DuelShown shown;
        auto* board = RootService<Core::Scenes::Main::Play::Root::Gameplay::Services::PlayBoardService>();
        auto* hand = RootService<Core::Scenes::Main::Play::Root::Gameplay::Services::PlayHandService>();
        auto* participants = RootService<Core::Scenes::Main::Play::Root::Gameplay::Services::PlayParticipantsService>();
        auto* turn = RootService<Core::Scenes::Main::Play::Root::Gameplay::Services::PlaySwapTurnService>();
        if (!board || !hand || !participants || !turn) {
            shown.Unfolded.push_back("no root");
            return shown;
        }
        for (int32_t x = 0; x < 4; ++x)
            for (int32_t y = 0; y < 4; ++y)
                if (const auto& card = board->Cards().Item({x, y})) shown.Board[{x, y}] = {UuidOf(card), card->CurrentPower(), card->IsControlled};
        for (int32_t i = 0; i < static_cast<int32_t>(hand->Cards().Count()); ++i) shown.Hand.push_back(UuidOf(hand->Get(i)));
        if (const auto& player = participants->PlayerState().Value()) {
            shown.Health[0] = player->Health;
            shown.Power[0] = player->PlayablePower;
        }
        if (const auto& opponent = participants->OpponentState().Value()) {
            shown.Health[1] = opponent->Health;
            shown.Power[1] = opponent->PlayablePower;
        }
        if (const auto& swap = turn->SwapTurn().Value()) {
            shown.Turn = swap->TurnNumber;
            shown.YourTurn = swap->IsPlayersTurn;
        }
        return shown;
    }

    // The board's and the hand's views against the reference: one displayer per occupied cell, over its
    // cell, in its side's glow, none elsewhere; one hand card per card of the hand. Empty when they agree.
    std::string ViewMismatch(const DuelShown& reference) {
        auto* positions = RootService<Core::Scenes::Main::Play::Root::Helpers::PlayCoordinatesService>();
        auto* cards = WorldService<Core::Scenes::Main::Play::Branches::World::Board::Cards::View::PlayBoardCardsController>();
        auto* hand = WorldService<Core::Scenes::Main::Play::Branches::World::Hand::View::PlayHandController>();
        if (!positions || !cards || !cards->Container() || !hand) return "no board view";
        std::string wrong;
        for (int32_t x = 0; x < 4; ++x)
            for (int32_t y = 0; y < 4; ++y) {
                const std::string at = " " + std::to_string(x) + "," + std::to_string(y);
                auto* card = BoardCardAt(x, y);
                const auto expected = reference.Board.find({x, y});
                if (expected == reference.Board.end()) {
                    if (card) wrong += at + " holds a card";
                    continue;
                }
                if (!card) {
                    wrong += at + " shows no card";
                    continue;
                }
                // Over its cell: a card lifts while it jumps or rests higher on its side's turn.
                const auto offset = card->GetTransform().Position() - positions->GetPosition({x, y});
                if (std::hypot(offset.x, offset.z) > 0.05f) wrong += at + " is off its cell";
                if (!GlowsAs(x, y, expected->second.Players)) wrong += at + " glows as the other side";
            }
        int displayed = 0;
        const auto& container = *cards->Container();
        for (int i = 0; i < container.ChildCount(); ++i) {
            const auto& child = container.GetChild(i).GetGameObject();
            if (child.ActiveInHierarchy() && child.GetComponent<Core::Scenes::Main::Play::Root::Helpers::PlayCardDisplayer3D>()) ++displayed;
        }
        if (displayed != static_cast<int>(reference.Board.size())) wrong += " " + std::to_string(displayed) + " displayers on the board";
        if (hand->Count() != static_cast<int32_t>(reference.Hand.size())) wrong += " " + std::to_string(hand->Count()) + " cards in the hand's view";
        return wrong;
    }

    using Pixel = Platform::RgbaImage::Pixel;
    // A pixel at a point of the screen, counted from the bottom left as screen points are.
    static Pixel PixelAt(const Platform::RgbaImage& frame, Platform::Vector2 point) {
        return frame.GetPixel(static_cast<int>(std::lround(point.x)), frame.Height() - 1 - static_cast<int>(std::lround(point.y)));
    }
    static std::string Show(Pixel pixel) { return std::to_string(pixel.R) + " " + std::to_string(pixel.G) + " " + std::to_string(pixel.B); }
    static int Distance(Pixel a, Pixel b) { return std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B); }
    // Where the mid-duel frame is read: a cell with a card, an empty one and the hand's first card.
    struct MidDuelPoints {
        Platform::Vector2 Cell, Empty, Hand;
    };
    void CheckMidDuelFrame(const Platform::RgbaImage& frame, const MidDuelPoints& at);
    // On the gold band of the top edge of the hand's first card, which the footer's band leaves free.
    Platform::Vector2 HandCardOnScreen() {
        auto* hand = WorldService<Core::Scenes::Main::Play::Branches::World::Hand::View::PlayHandController>();
        auto* cam = WorldService<Core::Scenes::Main::Play::Branches::World::Helpers::PlayCamera>();
        auto* widget = hand ? hand->GetWidget(0) : nullptr;
        if (!widget || !cam) return {0.0f, 0.0f};
        const auto& transform = widget->GetTransform();
        const auto point = cam->GetCamera()->WorldToScreenPoint(transform.Position() + transform.Up() * (1.67f * transform.LossyScale().y));
        return {point.x, point.y};
    }

    std::string HudText(const std::string& path) {
        auto* object = Core::Services::Scripted::RouteSteps::Find("PlayUiScene", path);
        auto* text = object ? object->GetComponent<Platform::Text>() : nullptr;
        return text ? text->GetText() : "no " + path;
    }

    // The board's queues (its cards' and its battles') and the hand's draws have nothing left to start or finish.
    bool BoardIdle() {
        auto* cards = WorldService<Core::Scenes::Main::Play::Branches::World::Board::Cards::Logic::PlayBoardCardsManager>();
        // Bound for its roles alone: found under its wrapper's type.
        auto* battles = WorldService<
            Core::Scenes::Main::Play::Root::InterfacesOnly<Core::Scenes::Main::Play::Branches::World::Board::Attack::Logic::PlayBoardAttackManager>>();
        auto* hand = WorldService<Core::Scenes::Main::Play::Branches::World::Hand::View::PlayHandController>();
        return cards && battles && hand && !cards->IsBusy() && !battles->IsBusy() && !hand->IsAnimating();
    }
};

// The stand-in's ranked duel played by the scripted player's duel script, through injected input only and
// the real HUD: two marks and the validation at the mulligan, a drag onto a cell each turn, one drag onto
// the discard zone, each turn ended with the footer's button, to the end step and the result. The
// stand-in paces the opponent's messages, so that after each message the board can settle: then the
// root's state and the board's and the hand's views equal the fold of what the stand-in sent.
// The frame of the player's second turn, its card played: the card at 0,0 stands out of its tile against an
// empty one, the hand's first card stands out of the footer's band, and both bands lie dark over the table.
void ScriptedDuelHudTest::CheckMidDuelFrame(const Platform::RgbaImage& frame, const MidDuelPoints& at) {
    ASSERT_EQ(frame.Width(), 1280);
    ASSERT_EQ(frame.Height(), 720);
    const Pixel card = PixelAt(frame, at.Cell);
    const Pixel tile = PixelAt(frame, at.Empty);
    // A card's face is the dark blue-grey plate the power and the name read over, set off from the pale tile.
    EXPECT_GT(Distance(card, tile), 45) << Show(card) << " vs " << Show(tile);
    EXPECT_LT(card.R + card.G + card.B + 45, tile.R + tile.G + tile.B) << "a card's face is darker than a tile";
    EXPECT_GT(card.B, card.R + 10) << Show(card);
    // The header's band right of the opponent's name, the footer's left of its chrono.
    const Pixel header = PixelAt(frame, {1000.0f, 700.0f});
    const Pixel footer = PixelAt(frame, {850.0f, 20.0f});
    for (const Pixel band : {header, footer}) {
        EXPECT_LT(band.R + band.G + band.B, 150) << Show(band);
        EXPECT_GE(band.B, band.R) << Show(band);
    }
    const Pixel hand = PixelAt(frame, at.Hand);
    EXPECT_GT(Distance(hand, footer), 150) << Show(hand) << " vs " << Show(footer);
}

TEST_F(ScriptedDuelHudTest, TheDuelScriptPlaysARankedDuelByInputAndAfterEachMessageTheDuelShowsItsFold) {
    ASSERT_TRUE(Duels().Play("ranked-by-input"));
    Duels().SpacePushes(3.0);
    // Drawn only for the one frame the test reads.
    auto display = Platform::Display::Open(World());
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    display->SetDrawing(false);
    JoinAndLoad();
    ASSERT_NE(Platform::Engine::TryCurrent(), nullptr);
    ASSERT_NE(Scenes().GetSceneByName("PlayUiScene")->GetRootGameObjects().size(), 0u);
    auto play = Core::Services::Scripted::DuelScript::PlayAsync(Application());
    // Each message once the duel has started: the root is compared once the queues are idle after it, the
    // views once their animations have also landed, which must happen before the next message comes.
    int32_t current = 0;
    bool rootCompared = true, viewMatched = true;
    std::optional<Platform::RgbaImage> midDuel;
    MidDuelPoints midPoints;
    std::vector<std::string> midHud;
    DuelShown midShown;
    std::string lastView;
    std::vector<int32_t> compared;
    std::vector<std::string> mismatches;
    const auto closeView = [&] {
        if (!viewMatched) mismatches.push_back(std::to_string(current) + ": view" + lastView);
    };
    const auto compare = [&] {
        const int32_t now = Facade().Numbering();
        if (now != current && Status().IsDuelStarted()) {
            closeView();
            current = now;
            rootCompared = viewMatched = false;
        }
        if ((rootCompared && viewMatched) || !BoardIdle()) return;
        const DuelShown reference = FoldHistory(current);
        if (!rootCompared) {
            rootCompared = true;
            compared.push_back(current);
            const std::string root = Root().Describe();
            if (root != reference.Describe()) mismatches.push_back(std::to_string(current) + ": root " + root + " vs " + reference.Describe());
            if (!reference.Unfolded.empty()) mismatches.push_back(std::to_string(current) + ": unfolded " + reference.Unfolded.front());
        }
        lastView = ViewMismatch(reference);
        viewMatched = lastView.empty();
        // Mid-duel, the player's second turn once its card has been played and has captured.
        if (viewMatched && !midDuel && reference.Turn == 3 && reference.Board.size() == 3 && display->Draw()) {
            midDuel = display->ReadFrame();
            midPoints = {ScreenOf(0, 0), ScreenOf(3, 3), HandCardOnScreen()};
            midHud = {HudText("PlayUiCanvas/Footer/Avatar/Value"), HudText("PlayUiCanvas/Header/Avatar/Value"),
                      HudText("PlayUiCanvas/Footer/BlastBar/Value"), HudText("PlayUiCanvas/Header/BlastBar/Value")};
            midShown = reference;
        }
    };
    const bool played = Loop().RunUntil(
        [&] {
            compare();
            return play.IsCompleted();
        },
        20000, 0.05);
    closeView();
    display.reset();
    ASSERT_TRUE(played);
    EXPECT_TRUE(play.IsSucceeded() && play.Result());
    std::string listed;
    for (const auto& mismatch : mismatches) listed += "\n" + mismatch;
    EXPECT_TRUE(mismatches.empty()) << listed;

    // Every message after the start step was compared on its own.
    std::vector<int32_t> messages;
    for (const auto& item : Duels().History(PLAYER)) {
        const auto& message = item.as_object();
        const auto numbering = static_cast<int32_t>(message.at("numbering").to_number<int64_t>());
        // The start step comes in one answer with the first turn's action, compared with it.
        if (message.at("type") == "STEP" && message.at("step").at("type") == "START") {
            messages.clear();
            continue;
        }
        messages.push_back(numbering);
    }
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(compared, messages);

    EXPECT_EQ(Duels().Count("DuelMulligan"), 3u) << "two marks and the validation";
    EXPECT_EQ(Duels().Count("DuelPlayCard"), 2u);
    EXPECT_EQ(Duels().Count("DuelDiscard"), 1u);
    EXPECT_EQ(Duels().Count("DuelEndTurn"), 2u);
    EXPECT_EQ(Duels().MalformedCount(), 0u);
    for (const auto& command : Duels().Commands()) EXPECT_TRUE(command.Scripted) << command.Operation << ": " << command.Reason;

    // The end: the board as the last battle left it, the player's discarded and played cards gone.
    const DuelShown last = FoldHistory(Duels().LastNumber());
    EXPECT_EQ(last.Describe(),
              "board 0,0=card-r3/3/rival 1,0=card-o1/4/player 2,0=card-r5/3/player 3,1=card-o2/3/rival | hand card-r6 card-r7 | health 16/20 | "
              "power 2/2 | turn 4 theirs");
    EXPECT_EQ(Root().Describe(), last.Describe());
    EXPECT_NE(Scenes().GetSceneByName("PlayEndScene"), nullptr);
    EXPECT_TRUE(State.Ended && State.Result);
    EXPECT_EQ(Errors("DuelScript"), 0u);
    // Both sides' attack and blast-bar skins are shipped ones.
    EXPECT_EQ(Errors("skin with id"), 0u);

    // The mid-duel frame: both bars, the board's cards and the hand.
    ASSERT_TRUE(midDuel);
    if (const char* folder = std::getenv("VMR_FRAME_DIR")) WritePng(*midDuel, std::string(folder) + "/whole-duel-mid.png");
    CheckMidDuelFrame(*midDuel, midPoints);
    // The bars show both sides' health and power as the fold has them.
    EXPECT_EQ(midHud, (std::vector<std::string>{std::to_string(midShown.Health[0]), std::to_string(midShown.Health[1]),
                                                 std::to_string(midShown.Power[0]), std::to_string(midShown.Power[1])}));
    EndDuel();
}

}  // namespace
}  // namespace VMR::Tests
