/*
 * Runs the queue join, the duel and lobby resumes, quitting and the developer start of
 * DuelBootstrapService against a scripted server and a loop stepped by hand. The fixture adds
 * placeholder scenes and the navigation, queue and lobby services to the container of
 * DuelFacadeFixture, with fakes for deck choice and lobby state. A typical test scripts the
 * server's answers, starts a flow without awaiting it, steps the loop until a scene, socket or
 * popup shows how far it got, and then checks the result and the side effects. Several tests start
 * a second flow while the first still waits, to show that the older one is cancelled and changes
 * nothing more.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DuelFacadeFixture.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelNetService.h"
#include "duel/client/LobbyRole.h"
#include "duel/client/models/protocol/entities/DuelLobbyState.h"
#include "matchmaking/DeckSelectionService.h"
#include "matchmaking/LobbyNetService.h"
#include "matchmaking/LobbyService.h"
#include "matchmaking/QueueService.h"
#include "overlays/layout/LayoutService.h"
#include "platform/app/Application.h"
#include "platform/engine/Engine.h"
#include "shell/ShellDoubles.h"
#include "shell/localization/LocalizationService.h"
#include "shell/localization/ParseCustomTagService.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/NavigationSetup.h"
#include "support/WrittenTexts.h"
#include "systems/device/ExitSystem.h"
#include "systems/env/EnvVariables.h"
#include "utils/JSON.h"
#include "support/TestPaths.h"

using namespace VMR;
using namespace VMR::Tests::DuelTesting;
using Core::Services::Duel::DuelBootstrapService;
using Core::Services::Duel::LobbyRole;
using Core::Services::Navigation::NavigationService;
using DTO::TcgGame::StepTypes;
using Strings = std::vector<std::string>;

namespace {

// Picks a fixed deck without any user interface. Asked lets a test prove that a flow stopped
// before the deck choice, and Deck is the id expected in the queue request.
class FakeDecks final : public Core::Services::Matchmaking::DeckSelectionService {
public:
    Platform::Task<std::string> GetOrSelectDeckAsync(Core::Services::Cards::DeckFilters filters,
                                                     Platform::CancellationToken) override {
        ++Asked;
        // True only if the latest caller asked for decks that are both complete and valid for
        // ranked play; a filter left unset counts as false.
        Complete = filters.IsComplete.value_or(false) && filters.IsValidForRanked.value_or(false);
        co_return Deck;
    }
    std::string Deck = "deck-5a";
    int Asked = 0;
    bool Complete = false;
};

// Holds the restored lobby in two public fields. An empty Code means there is no lobby, so Clear()
// empties it and puts the role back to Spectator.
class FakeLobby final : public Core::Services::Matchmaking::LobbyService {
public:
    void Clear() override {
        Code.clear();
        Role = LobbyRole::Spectator;
    }
    bool IsInLobby() const override { return !Code.empty(); }
    void Set(const Core::Services::Duel::Models::Protocol::Entities::DuelLobbyState& lobby, LobbyRole role) override {
        Code = lobby.Code;
        Role = role;
    }
    std::string Code;
    LobbyRole Role = LobbyRole::Spectator;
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

// Uses EXPECT_TRUE because the fatal ASSERT form cannot be used in a function that returns a
// value. On failure the test is marked as failed and whatever text was written is returned.
std::string Json(const FGameMessage& message) {
    std::string json;
    EXPECT_TRUE(Core::Utils::JSON::TrySerialize(message, json));
    return json;
}

// The current-state answer of one player whose stream is the given text.
std::string StateAnswer(const std::string& events) {
    // The stream goes in as a string and not as nested JSON, so serialising escapes its quotes.
    // The text "[]" becomes "events":"[]", which is different from an empty duelEvents array.
    boost::json::object entry{{"playerProfileId", LOCAL}, {"events", events}};
    boost::json::object state{{"duelEvents", boost::json::array{entry}}};
    return boost::json::serialize(boost::json::object{{"data", {{"duelGetCurrentState", state}}}});
}

// Brings up navigation on the dashboard before a test body runs and takes it down in a fixed
// order. Its counters and flags are public to the tests because scene builders and subscriptions
// write to them through the captured fixture pointer.
class DuelBootstrapTest : public DuelFacadeFixture {
protected:
    DuelBootstrapTest() : DuelFacadeFixture(false), _world(Loop().Loop()), _texts(_data.Path(), "{}") {
        for (const char* scene : {"AuthScene", "DashboardV2Scene", "VersusScene", "LobbyScene", "PlayRootScene"}) {
            const std::string name(scene);
            // The name is captured by value because the builder runs long after this loop
            // iteration has ended.
            _world.Scenes().Register("Scenes/" + name + ".scene", [this, name](Platform::SceneBuildContext& context) {
                context.CreateRoot(name + "Root");
                if (name == "PlayRootScene") {
                    ++PlayLoads;
                    // Read when the scene is built and not when it is registered, so a test can
                    // turn the flag off in its body before it navigates to the duel scene.
                    if (SignalsReady)
                        context.SetInstaller([](Platform::DiContainer& container) {
                            container.BindInterfacesAndSelfTo<PlayReadyNotice>().AsSingle();
                        });
                }
            });
        }
        auto& container = Container();
        _world.Scenes().SetApplicationContainer(&container);
        _env.Set(Core::Systems::Env::EnvVariables::KEY_IS_EXTERNAL_TEST, "False");
        container.Bind<Core::Services::Navigation::NavigationSetup>().FromInstance(_setup);
        container.Bind<Core::Systems::Env::EnvVariables>().FromInstance(_env);
        container.Bind<Core::Systems::Video::Files::VideoMaterialsLibrary>().AsSingle();
        container.Bind<Core::Systems::Video::VideosSystem>().To<Tests::RecordingVideosSystem>();
        container.Bind<Platform::ContentSystem>().AsSingle();
        container.Bind<Core::Services::Addressables::AddressablesLibrary>().FromInstance(_labels);
        container.Bind<Core::Services::Addressables::AddressablesService>().To<Tests::RecordingAddressablesService>();
        container.BindInterfacesAndSelfTo<NavigationService>().AsSingle();
        container.Bind<Core::Services::Localization::LocalizationTextSource>().FromInstance(_texts);
        container.BindInterfacesAndSelfTo<Core::Services::Localization::ParseCustomTagService>().AsSingle();
        container.BindInterfacesAndSelfTo<Core::Services::Localization::LocalizationService>().AsSingle();
        container.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>().AsSingle();
        // The fake is reachable under the service type and under the duel module's own interface,
        // and both lead to the member the tests inspect. The lobby fake on the next line is bound
        // the same way.
        container.Bind<Core::Services::Matchmaking::DeckSelectionService>().FromInstance(Decks).AlsoAs<Core::Services::Duel::IDuelDeckPicker>();
        container.Bind<Core::Services::Matchmaking::LobbyService>().FromInstance(Lobby).AlsoAs<Core::Services::Duel::ILobbyHandOver>();
        container.Bind<Core::Scenes::Transition::Lobby::LobbyNetService>().AsSingle().AlsoAs<Core::Services::Duel::ILobbyServer>();
        container.BindInterfacesAndSelfTo<DuelBootstrapService>().AsSingle();
        container.Bind<Core::Services::Matchmaking::QueueService>().AsSingle().AlsoAs<Core::Services::Duel::IDuelQueue>();
        container.Bind<Core::Services::Duel::DuelNetService>().AsSingle();
        // The dashboard is loaded before the container starts. Tests depend on it as the current
        // scene: the duel scene opens from it, and quitting leads back to it.
        auto load = _world.Scenes().LoadSceneAsync("DashboardV2Scene");
        EXPECT_TRUE(Loop().RunUntil([&] { return load.IsCompleted(); }, 10));
        container.BindInterfacesAndSelfTo<Core::Systems::Device::ExitSystem>();
        StartContainer();
        // Navigation becomes ready some frames after the start, so waiting here keeps a test from
        // asking for a scene too early.
        EXPECT_TRUE(Until([&] { return Nav().IsReady(); }, 50));
        _subscriptions.Add(Bootstrap().LeaveQueueEvent().Subscribe([this](Platform::Unit) { ++QueueLeaves; }));
    }
    ~DuelBootstrapTest() override {
        // A scene change still running would resume after its service is gone.
        if (Container().IsStarted()) Loop().RunUntil([&] { return !Nav().IsBusy(); }, 200);
        // The callback writes to a member of this fixture, so it is dropped before the container
        // that owns the event is disposed.
        _subscriptions.Dispose();
        if (Container().IsStarted()) Container().Dispose();
        // These frames run while _world is still alive, since members are destroyed only after
        // this body; work left over from the disposal can finish here.
        Loop().StepFrames(5);
        _world.Scenes().SetApplicationContainer(nullptr);
        // The editor flag is static and would carry over into the next test, so it is reset even
        // if a test stopped halfway.
        Platform::Application::SetEditor(false);
    }

    DuelBootstrapService& Bootstrap() { return Container().Resolve<DuelBootstrapService>(); }
    NavigationService& Nav() { return Container().Resolve<NavigationService>(); }
    Core::Services::Matchmaking::QueueService& Queue() { return Container().Resolve<Core::Services::Matchmaking::QueueService>(); }
    // This is the client's view of the connection. What the server saw is read from
    // _standin.GameSocket(), and the two may change in different frames.
    bool IsGameConnected() {
        return Sockets().Game().CurrentState() == Core::Systems::Network::ConnectionState::Connected;
    }
    bool Has(std::string_view scene) { return Nav().IsTransitionSceneLoaded(scene); }
    size_t Infos(std::string_view text) const {
        return static_cast<size_t>(std::count_if(_log.Lines.begin(), _log.Lines.end(), [&](const auto& entry) {
            return entry.first == Platform::LogLevel::Info && entry.second.find(text) != std::string::npos;
        }));
    }
    void AnswerJoin(bool success) {
        // The closing braces end the record, data and the whole document, in that order.
        _standin.Game().Answer("MatchmakingEnterRankedQueue", std::string(R"({"data":{"matchmakingEnterRankedQueue":{"success":)") +
                                                                  (success ? "true" : "false") + "}}}");
    }

    FakeDecks Decks;
    FakeLobby Lobby;
    int QueueLeaves = 0;
    // False: the duel scene never reports ready, so a replay waits for it.
    bool SignalsReady = true;
    int PlayLoads = 0;

private:
    // Declared before the other private members, so it is destroyed after them.
    Platform::Engine _world;
    Tests::WrittenTexts _texts;
    Core::Services::Navigation::NavigationSetup _setup;
    Core::Systems::Env::EnvVariables _env;
    Core::Services::Addressables::AddressablesLibrary _labels;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace

TEST_F(DuelBootstrapTest, AJoinedQueueOpensTheDuelSceneOnceTheInitialiseStepArrives) {
    AnswerJoin(true);
    // Held and not awaited, since the join cannot complete before the test itself pushes the
    // initialise step further down.
    auto join = Bootstrap().JoinQueueAwaitable(true);
    ASSERT_TRUE(Until([&] { return Has("VersusScene"); }, 2000));
    EXPECT_EQ(Decks.Asked, 1);
    EXPECT_TRUE(Decks.Complete);
    EXPECT_TRUE(Queue().IsInQueue());
    EXPECT_TRUE(Queue().IsRanked());
    EXPECT_EQ(boost::json::serialize(_standin.Game().Last("MatchmakingEnterRankedQueue")->Variables),
              R"({"input":{"deckUuid":"deck-5a"}})");
    // Being accepted into the queue is not enough: after thirty more frames without a step the
    // join must still be pending.
    Loop().StepFrames(30);
    EXPECT_FALSE(join.IsCompleted());
    // The step arrives over the game socket, so this also proves that the flow connected before it
    // began to wait.
    _standin.GameSocket().Push(Json(Step(1, StepTypes::INIT)));
    EXPECT_TRUE(Await(join));
    EXPECT_EQ(Nav().CurrentSceneName(), "PlayRootScene");
    EXPECT_FALSE(Queue().IsInQueue());
    EXPECT_TRUE(IsGameConnected());
}

TEST_F(DuelBootstrapTest, LeavingTheQueueWhileTheJoinWaitsCancelsItAndDisconnects) {
    AnswerJoin(true);
    _standin.Game().Answer("MatchmakingLeaveQueue", R"({"data":{"matchmakingLeaveQueue":{"success":true}}})");
    auto join = Bootstrap().JoinQueueAwaitable(true);
    ASSERT_TRUE(Until([&] { return Has("VersusScene"); }, 2000));
    // Started while the join is pending. Leaving has to tell the server, cancel the waiting join
    // and close the socket, and the checks below cover each of these.
    auto leave = Bootstrap().LeaveQueueAwaitable();
    EXPECT_TRUE(Finish(leave, 2000));
    EXPECT_TRUE(Until([&] { return join.IsCompleted(); }, 20));
    // The join ends as cancelled and not with false, which keeps a player's own leave apart from a
    // refusal by the server.
    EXPECT_TRUE(join.IsCanceled());
    EXPECT_EQ(QueueLeaves, 1);
    EXPECT_EQ(_standin.Game().Count("MatchmakingLeaveQueue"), 1u);
    EXPECT_FALSE(Queue().IsInQueue());
    EXPECT_TRUE(Until([&] { return _standin.GameSocket().OpenCount() == 0; }, 200));
    EXPECT_FALSE(IsGameConnected());
}

TEST_F(DuelBootstrapTest, ARefusedJoinIsNeverReadAsJoined) {
    struct Case {
        const char* Name;
        std::string Answer;
        std::string Shown;
    };
    // Success must be stated outright: false and a null record both count as a refusal and show
    // the general text. An error that carries only the code queue-closed is shown as "Queue
    // closed", made from the code itself.
    const std::vector<Case> cases = {
        {"success false without an error", R"({"data":{"matchmakingEnterRankedQueue":{"success":false}}})",
         "|Could not enter the queue.|Ok"},
        {"no record", R"({"data":{"matchmakingEnterRankedQueue":null}})", "|Could not enter the queue.|Ok"},
        {"an error without a text", Standin::GraphQLEndpoint::ErrorsDocument({"queue-closed"}), "|Queue closed|Ok"},
    };
    for (const auto& c : cases) {
        // Cleared for each row because the comparison below is with a list of exactly one popup,
        // which also catches a second popup. The socket is not reset, so later rows join with it
        // already connected.
        Popups.Shown.clear();
        _standin.Game().Answer("MatchmakingEnterRankedQueue", c.Answer);
        EXPECT_FALSE(Await(Bootstrap().JoinQueueAwaitable(true))) << c.Name;
        EXPECT_EQ(Popups.Shown, std::vector<std::string>{c.Shown}) << c.Name;
        EXPECT_FALSE(Has("VersusScene")) << c.Name;
        EXPECT_FALSE(Queue().IsInQueue()) << c.Name;
        // The socket stays as the flow left it.
        EXPECT_TRUE(IsGameConnected()) << c.Name;
    }
}

TEST_F(DuelBootstrapTest, AQueueJoinWithAnInitialisedDuelAsksForNoDeckAndTouchesNoSocket) {
    // Leaves an initialised duel in place, which is what makes the join refuse.
    StartAt(3);
    EXPECT_FALSE(Await(Bootstrap().JoinQueueAwaitable(false)));
    EXPECT_EQ(Decks.Asked, 0);
    EXPECT_EQ(Errors("There already an initialized duel!"), 1u);
    // One refused join logs two lines: the reason first, then the missing deck that results from
    // it.
    EXPECT_EQ(Errors("No deck selected!"), 1u);
    // Counts accepted connections, so a socket that was opened and closed again would be noticed
    // too.
    EXPECT_EQ(_standin.GameSocket().AcceptedCount(), 0u);
    EXPECT_TRUE(Status().IsDuelInitialized());
}

TEST_F(DuelBootstrapTest, AResumeGoesOnOnlyWithAStoredMessage) {
    StartAt(3);
    struct Case {
        const char* Name;
        std::string Answer;
        const char* Line;
    };
    // A stream can parse and still hold no message: "[null, null]" has two entries but nothing to
    // replay, so it counts as no pending game. A read that fails logs a different line, which
    // keeps "nothing to resume" apart from "could not find out".
    const std::vector<Case> cases = {
        {"a stream \"[]\"", StateAnswer("[]"), "No pending game!"},
        {"a stream \"[null]\"", StateAnswer("[null]"), "No pending game!"},
        {"a stream of null entries", StateAnswer("[null, null]"), "No pending game!"},
        {"no entry", R"({"data":{"duelGetCurrentState":{"duelEvents":[]}}})", "No pending game!"},
        {"no record", R"({"data":{"duelGetCurrentState":null}})", "No pending game!"},
        {"a failed read", Standin::GraphQLEndpoint::ErrorsDocument({"INTERNAL"}), "Pending game check failed!"},
    };
    for (const auto& c : cases) {
        _standin.Game().Answer("DuelGetCurrentState", c.Answer);
        // The log is kept across rows and most of them expect the same text, so each row checks
        // for an increase of one and not for a total.
        const auto before = Lines(c.Line);
        EXPECT_FALSE(Await(Bootstrap().StartReconnectionDuelAwaitable(false))) << c.Name;
        EXPECT_EQ(Lines(c.Line), before + 1) << c.Name;
        // Nothing cleared, connected or opened.
        EXPECT_TRUE(Status().IsDuelInitialized()) << c.Name;
        EXPECT_EQ(_standin.GameSocket().AcceptedCount(), 0u) << c.Name;
        EXPECT_EQ(Nav().CurrentSceneName(), "DashboardV2Scene") << c.Name;
    }
}

TEST_F(DuelBootstrapTest, TheResumePromptGatesTheClearAndTheConnect) {
    SignIn();
    StartAt(3);
    // The held duel is DUEL and the stored one is OTHER_DUEL, so the id shows whether the old
    // state was cleared. The stream holds messages 1 and 2, hence the numbering of 2 after the
    // replay.
    _standin.Game().Answer("DuelGetCurrentState", StateAnswer("[" + Json(Step(1, StepTypes::INIT, OTHER_DUEL)) + "," +
                                                              Json(Action(2, {}, OTHER_DUEL)) + "]"));
    auto resume = Bootstrap().StartReconnectionDuelAwaitable(true);
    // Sixty frames would be enough to show a flow that runs on without an answer. Until the press,
    // the old duel is kept, no socket is opened and IsReconnection() stays false.
    Loop().StepFrames(60);
    ASSERT_EQ(Popups.Shown.size(), 1u);
    EXPECT_FALSE(resume.IsCompleted());
    EXPECT_EQ(Status().Init().Value()->DuelUuid, DUEL);
    EXPECT_EQ(_standin.GameSocket().AcceptedCount(), 0u);
    EXPECT_FALSE(Bootstrap().IsReconnection());
    Popups.Press();
    EXPECT_TRUE(Await(resume));
    EXPECT_TRUE(Bootstrap().IsReconnection());
    EXPECT_EQ(Status().Init().Value()->DuelUuid, OTHER_DUEL);
    EXPECT_EQ(Nav().CurrentSceneName(), "PlayRootScene");
    EXPECT_EQ(Facade().Numbering(), 2);
    EXPECT_TRUE(IsGameConnected());
}

// Holds the first flow at its socket check, lets a second one take over and then releases the
// first. The released flow must end as cancelled without navigating or replaying, while the second
// still waits for the duel scene.
TEST_F(DuelBootstrapTest, AResumeSupersededWhileItConnectsStopsThere) {
    SignIn();
    SignalsReady = false;
    // The initialise and mulligan steps go in at once; the action between them waits for the duel scene.
    _standin.Game().Answer("DuelGetCurrentState", StateAnswer("[" + Json(Step(1, StepTypes::INIT)) + "," + Json(Action(2)) +
                                                              "," + Json(Step(3, StepTypes::MULLIGAN)) + "]"));
    // The first flow's socket opens but its check waits for a ping answer.
    _standin.GameSocket().SetAnswerPings(false);
    auto first = Bootstrap().StartReconnectionDuelAwaitable(false);
    ASSERT_TRUE(Until([&] { return _standin.GameSocket().AcceptedCount() == 1; }, 200));
    Loop().StepFrames(2);
    // Guards the setup: if the first flow were already done here, the rest would not test being
    // superseded.
    ASSERT_FALSE(first.IsCompleted());

    auto second = Bootstrap().StartReconnectionDuelAwaitable(false);
    ASSERT_TRUE(Until([&] { return Facade().IsReconnecting() && Nav().CurrentSceneName() == "PlayRootScene" && !Nav().IsBusy(); }, 2000));
    // Only message 1 is out. The action numbered 2 is held back for the scene, and the mulligan
    // numbered 3 may not overtake it although it has already been taken in.
    EXPECT_EQ(Journal, (Strings{"init"}));
    // The first flow's check is answered now, while the second replay waits for the duel scene.
    _standin.GameSocket().SetAnswerPings(true);
    ASSERT_TRUE(Until([&] { return first.IsCompleted(); }, 400));
    EXPECT_TRUE(first.IsCanceled());
    // Gives a stale continuation ample time to show itself. The load count, the journal and the
    // reconnection count must not move during these twelve seconds.
    Loop().StepSeconds(12);
    EXPECT_EQ(PlayLoads, 1) << "one navigation to the duel scene";
    EXPECT_EQ(Journal, (Strings{"init"})) << "no second replay";
    EXPECT_TRUE(Facade().IsReconnecting());
    EXPECT_EQ(Reconnection.Count, 0) << "the gap window still waits for the duel scene";
    EXPECT_FALSE(second.IsCompleted());

    // Does by hand what PlayReadyNotice does in the other tests. It releases the held action, and
    // the journal then shows messages 1, 2 and 3 in order.
    Facade().SetPlayReady();
    EXPECT_TRUE(Await(second));
    Loop().StepFrames(2);
    EXPECT_EQ(Journal, (Strings{"init", "a2", "mulligan"}));
    EXPECT_FALSE(Facade().IsReconnecting());
    EXPECT_EQ(PlayLoads, 1);
}

TEST_F(DuelBootstrapTest, AResumePromptThatCannotShowGivesFalse) {
    StartAt(3);
    Popups.CanShow = false;
    _standin.Game().Answer("DuelGetCurrentState", StateAnswer("[" + Json(Step(1, StepTypes::INIT)) + "]"));
    // A prompt that cannot be shown counts as a refusal: the flow ends with false, keeps the held
    // duel and opens no socket. Going on without consent would clear that duel.
    EXPECT_FALSE(Await(Bootstrap().StartReconnectionDuelAwaitable(true), 200));
    EXPECT_EQ(Errors("The confirmation popup could not be shown!"), 1u);
    EXPECT_TRUE(Status().IsDuelInitialized());
    EXPECT_EQ(_standin.GameSocket().AcceptedCount(), 0u);
    _standin.Game().Answer("LobbyGetState", R"({"data":{"lobbyGetState":{"type":"FRIENDLY","code":"123456"}}})");
    EXPECT_FALSE(Await(Bootstrap().StartReconnectionLobbyAwaitable(true), 200));
    // The total is two because the duel resume above already logged this line once; the lobby
    // resume follows the same rule.
    EXPECT_EQ(Errors("The confirmation popup could not be shown!"), 2u);
    EXPECT_FALSE(Lobby.IsInLobby());
}

TEST_F(DuelBootstrapTest, ARestoredLobbyTakesTheLocalRoleAndOpensTheDuelLater) {
    struct Case {
        const char* Name;
        bool SignedIn;
        const char* Host;
        const char* Joiner;
        LobbyRole Role;
    };
    // The role comes from comparing the signed-in profile with the host and the joiner. With no
    // match, no joiner or no user at all it falls back to Spectator, even when the host is the
    // profile that was signed in before.
    const std::vector<Case> cases = {
        {"host", true, LOCAL, OPPONENT, LobbyRole::Host},
        {"joiner", true, OPPONENT, LOCAL, LobbyRole::Joiner},
        {"neither", true, OPPONENT, "prf-other", LobbyRole::Spectator},
        {"no joiner", true, OPPONENT, nullptr, LobbyRole::Spectator},
        {"nobody signed in", false, LOCAL, OPPONENT, LobbyRole::Spectator},
    };
    for (const auto& c : cases) {
        // Signs in once and keeps that user for the following rows. The row without a user comes
        // last, so nobody has to be signed in again.
        if (c.SignedIn && !Users().CurrentUserRx().Value()) SignIn();
        if (!c.SignedIn) Users().SetUser(nullptr);
        boost::json::object lobby{{"type", "FRIENDLY"}, {"code", "654321"}, {"host", {{"profileId", c.Host}}}};
        // Without a joiner the key is left out altogether, and is not sent as null.
        if (c.Joiner) lobby["joiner"] = {{"profileId", c.Joiner}};
        _standin.Game().Answer("LobbyGetState",
                               boost::json::serialize(boost::json::object{{"data", {{"lobbyGetState", lobby}}}}));
        EXPECT_TRUE(Await(Bootstrap().StartReconnectionLobbyAwaitable(false))) << c.Name;
        EXPECT_EQ(Lobby.Code, "654321") << c.Name;
        EXPECT_EQ(Lobby.Role, c.Role) << c.Name;
        EXPECT_TRUE(Has("LobbyScene") && Has("VersusScene")) << c.Name;
        // The lobby and versus scenes are added as transition scenes, so the current scene is
        // still the dashboard.
        EXPECT_EQ(Nav().CurrentSceneName(), "DashboardV2Scene") << c.Name;
        // The last row keeps its scenes open, because the step pushed after the loop needs a
        // restored lobby that is still waiting. Comparing addresses works because c is a reference
        // into the vector.
        if (&c == &cases.back()) break;
        // Both scenes are removed so that the next row's check cannot pass on scenes left from
        // this one.
        EXPECT_TRUE(Finish(Nav().RemoveTransitionSceneAsync("LobbyScene"), 200)) << c.Name;
        EXPECT_TRUE(Finish(Nav().RemoveTransitionSceneAsync("VersusScene"), 200)) << c.Name;
    }
    // The last restored lobby's duel starts: the duel scene opens.
    ASSERT_TRUE(IsGameConnected());
    _standin.GameSocket().Push(Json(Step(1, StepTypes::INIT)));
    EXPECT_TRUE(Until([&] { return Nav().CurrentSceneName() == "PlayRootScene" && !Nav().IsBusy(); }, 2000));
}

TEST_F(DuelBootstrapTest, ALobbyResumeSupersededWhileItConnectsRestoresNothing) {
    SignIn();
    _standin.Game().Answer("LobbyGetState", R"({"data":{"lobbyGetState":{"type":"FRIENDLY","code":"123456"}}})");
    // Without ping answers the lobby flow stays in its connection check, after the socket is
    // accepted and before anything is restored.
    _standin.GameSocket().SetAnswerPings(false);
    auto first = Bootstrap().StartReconnectionLobbyAwaitable(false);
    ASSERT_TRUE(Until([&] { return _standin.GameSocket().AcceptedCount() == 1; }, 200));
    Loop().StepFrames(2);
    ASSERT_FALSE(first.IsCompleted());

    // The newer flow finds no duel to resume and leaves the socket as it is.
    _standin.Game().Answer("DuelGetCurrentState", StateAnswer("[]"));
    // The newer flow ends with false and still makes the older one void: starting it is enough, it
    // does not have to succeed.
    EXPECT_FALSE(Await(Bootstrap().StartReconnectionDuelAwaitable(false), 200));
    _standin.GameSocket().SetAnswerPings(true);
    ASSERT_TRUE(Until([&] { return first.IsCompleted(); }, 400));
    EXPECT_TRUE(first.IsCanceled());
    // Gives the cancelled flow frames in which a late restore would show up.
    Loop().StepFrames(10);
    EXPECT_FALSE(Lobby.IsInLobby());
    EXPECT_FALSE(Has("LobbyScene"));
    EXPECT_FALSE(Has("VersusScene"));
}

TEST_F(DuelBootstrapTest, QuitPopsBackOrReplacesAOneSceneStackWithTheDashboard) {
    struct Case {
        const char* Name;
        bool Replace;
        const char* Scene;
        int Stack;
    };
    const std::vector<Case> cases = {
        {"duel scene pushed on the dashboard", false, "DashboardV2Scene", 1},
        {"duel scene alone", true, "DashboardV2Scene", 1},
    };
    for (const auto& c : cases) {
        // Pushing puts the duel scene above the dashboard, so quitting can pop and leaves a stack
        // of one. Replacing leaves the duel scene alone with nothing beneath it, so quitting has
        // to replace it with the dashboard, again a stack of one.
        auto opening = c.Replace ? Nav().ReplaceAsync("PlayRootScene") : Nav().PushAsync("PlayRootScene");
        ASSERT_TRUE(Finish(opening, 2000)) << c.Name;
        // Connected and given a duel first, so that the disconnect and the cleared state after
        // quitting are real changes.
        ASSERT_TRUE(Await(Sockets().ConnectToGameAwaitable())) << c.Name;
        StartAt(5);
        // Quit() gives the test nothing to await, so the outcome is polled through the scene, the
        // duel state and the socket.
        Bootstrap().Quit();
        EXPECT_TRUE(Until([&] { return !Nav().IsBusy() && Nav().CurrentSceneName() == c.Scene; }, 2000)) << c.Name;
        EXPECT_EQ(Nav().StackSize(), c.Stack) << c.Name;
        EXPECT_FALSE(Status().IsDuelInitialized()) << c.Name;
        EXPECT_TRUE(Until([&] { return !IsGameConnected(); }, 200)) << c.Name;
    }
    // Counted over both rows: only the row with the duel scene alone takes the replacing path.
    EXPECT_EQ(Infos("Can't pop at duel end, will replase instead!"), 1u);
}

TEST_F(DuelBootstrapTest, TheDeveloperStartFeedsItsStepsOnlyInAnEditorRunAndWithFourHandCards) {
    struct Case {
        const char* Name;
        bool Editor;
        const char* Folder;
        std::vector<std::string> Published;
    };
    // The first row uses the complete folder, so only the editor flag can stop it; the second has
    // the flag and lacks the cards. The successful row comes last because the checks after the
    // loop read the state it leaves.
    const std::vector<Case> cases = {
        {"outside an editor run", false, "mock-start", {}},
        {"fewer than four hand cards", true, "mock-start-short", {}},
        {"an editor run", true, "mock-start", {"init", "mulligan", "start"}},
    };
    const auto directory = std::filesystem::current_path();
    for (const auto& c : cases) {
        Journal.clear();
        Platform::Application::SetEditor(c.Editor);
        // The start file is looked up from the working directory, so choosing a folder here
        // chooses the file.
        std::filesystem::current_path(std::filesystem::path(::VMR::Tests::FixturesDir()) / "duel" / c.Folder);
        auto start = Bootstrap().StartFromMockAsync({});
        const bool finished = Finish(start, 200);
        // The directory belongs to the whole process. It is restored before the ASSERT, which
        // would leave the test at once and strand later tests in the fixture folder.
        std::filesystem::current_path(directory);
        ASSERT_TRUE(finished) << c.Name;
        Loop().StepFrames(20);
        EXPECT_EQ(Journal, c.Published) << c.Name;
    }
    // One line over all rows: the run outside the editor stops before it reports on the hand
    // cards, and the complete file has nothing to report.
    EXPECT_EQ(Errors("The start mock file holds fewer than four hand cards!"), 1u);
    ASSERT_TRUE(Status().Init().Value());
    EXPECT_EQ(Status().Init().Value()->DuelUuid, "duel-mock-1");
    EXPECT_TRUE(Facade().IsMock());
}
