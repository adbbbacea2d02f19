/*
 * Drives the real ReconnectionService through lost sockets, app resumes and reachability changes,
 * with fakes for the duel, lobby and queue side and a test server behind the sockets. The fakes
 * share one DuelSide: a test sets its flags and answers, triggers a recovery pass, steps the loop
 * and compares the recorded calls, log lines and popups. Nothing completes without stepping,
 * because the flows answer some frames after they are called. Most tests start with Connect, since
 * a pass waits for the API socket before it touches the duel side.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "account/ReconnectionService.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelStatusService.h"
#include "matchmaking/LobbyService.h"
#include "matchmaking/QueueService.h"
#include "overlays/popup/PopupService.h"
#include "platform/app/Application.h"
#include "platform/engine/Engine.h"
#include "platform/loop/Time.h"
#include "platform/rx/Disposable.h"
#include "shell/pause/PauseService.h"

namespace VMR::Tests {
namespace {

using namespace AccountTesting;
using Core::Services::Reconnection::ReconnectionService;
using Core::Systems::Network::ConnectionState;
using Strings = std::vector<std::string>;

// The duel side as the recovery sees it: each bootstrap flow is recorded and answers as set, after a few
// frames, as a real flow would.
struct DuelSide {
    Strings Calls;
    // Keyed by the name that Flow records, such as "duel (popup)". A name left out answers false,
    // so with an untouched DuelSide every flow fails.
    std::map<std::string, bool> Answers;
    int Frames = 2;
    bool InLobby = false;
    bool InQueue = false;
    bool Ranked = false;
    bool Initialized = false;
};

class FakeBootstrap final : public Core::Services::Duel::DuelBootstrapService {
public:
    explicit FakeBootstrap(DuelSide& side) : _side(side) {}
    Platform::Task<bool> JoinQueueAwaitable(bool isRanked) override { return Flow(isRanked ? "queue ranked" : "queue event"); }
    Platform::Task<bool> StartReconnectionDuelAwaitable(bool popup) override { return Flow(popup ? "duel (popup)" : "duel"); }
    Platform::Task<bool> StartReconnectionLobbyAwaitable(bool popup) override { return Flow(popup ? "lobby (popup)" : "lobby"); }
    void Quit() override { _side.Calls.push_back("quit"); }
    void Clear() override { _side.Calls.push_back("clear"); }

private:
    // The name is taken by value because the coroutine reads it again after its wait, when a
    // caller's temporary string would be gone.
    Platform::Task<bool> Flow(std::string name) {
        // Recorded before the wait, so a flow counts as called even if its pass is replaced before
        // the answer comes.
        _side.Calls.push_back(name);
        co_await Platform::DelayFrame(_side.Frames);
        // Looked up after the wait, so the answer is what the DuelSide holds at that moment, not
        // when the flow began.
        co_return _side.Answers[name];
    }
    DuelSide& _side;
};
class FakeLobby final : public Core::Services::Matchmaking::LobbyService {
public:
    explicit FakeLobby(DuelSide& side) : _side(side) {}
    // Only drops the flag. Unlike the bootstrap fake, it leaves no entry in Calls.
    void Clear() override { _side.InLobby = false; }
    bool IsInLobby() const override { return _side.InLobby; }
    void Set(const Core::Services::Duel::Models::Protocol::Entities::DuelLobbyState&, Core::Services::Duel::LobbyRole) override {
        _side.InLobby = true;
    }

private:
    DuelSide& _side;
};
class FakeQueue final : public Core::Services::Matchmaking::QueueService {
public:
    explicit FakeQueue(DuelSide& side) : _side(side) {}
    bool IsInQueue() const override { return _side.InQueue; }
    bool IsRanked() const override { return _side.Ranked; }

private:
    DuelSide& _side;
};
// Never initialised: only the initialise flag is read.
class FakeDuelStatus final : public Core::Services::Duel::DuelStatusService {
public:
    FakeDuelStatus(const Core::Services::Duel::DuelParameters& parameters, DuelSide& side)
        : DuelStatusService(parameters), _side(side) {}
    bool IsDuelInitialized() const override { return _side.Initialized; }

private:
    DuelSide& _side;
};
// The real popup service; its layer takes each request while it can show one and keeps the first button.
class FakePopup final : public Core::Scenes::Context::Popup::PopupService {
public:
    FakePopup() {
        _sub = ShowEvent().Subscribe([this](const Request& request) {
            // Points into the request's own button list, so it is used only inside this callback;
            // Press keeps a copy of the click handler instead.
            const auto* first = request->Buttons && !request->Buttons->empty() ? &request->Buttons->front() : nullptr;
            // Recorded even when the popup cannot be shown, as title|message|first button. An
            // empty title leaves the text starting with a bar.
            Shown.push_back(request->Title + "|" + request->Message + "|" + (first ? first->Name : ""));
            // Returning here leaves IsShown untouched, which is how the sender can tell that
            // nobody took the request.
            if (!CanShow) return;
            request->IsShown = true;
            if (first) Press = first->ClickCallback;
        });
    }
    // The handler captures this, so it is unsubscribed before the members it writes to are
    // destroyed.
    ~FakePopup() override { _sub.Dispose(); }
    bool CanShow = true;
    Strings Shown;
    // Empty until a popup with a button has been shown; calling it plays the player's click.
    std::function<void()> Press;

private:
    Platform::Disposable _sub;
};

class ReconnectionTest : public AccountFixture {
protected:
    // Passing false leaves the duel, lobby, queue and popup services unbound, while the recovery
    // service itself is bound either way.
    ReconnectionTest(bool withDuelSide = true) {
        _container.BindInterfacesAndSelfTo<Core::Services::Pause::PauseService>().AsSingle();
        if (withDuelSide) {
            _container.Bind<Core::Services::Duel::DuelBootstrapService>().FromInstance(_bootstrap).AlsoAs<Core::Services::Reconnection::IGameResumption>();
            _container.Bind<Core::Services::Duel::DuelStatusService>().FromInstance(_duel).AlsoAs<Core::Services::Duel::IDuelStatus>();
            _container.Bind<Core::Services::Matchmaking::LobbyService>().FromInstance(_lobby).AlsoAs<Core::Services::Reconnection::ILobbyPresence>().AlsoAs<Core::Services::Duel::ILobbyHandOver>();
            _container.Bind<Core::Services::Matchmaking::QueueService>().FromInstance(_queue).AlsoAs<Core::Services::Reconnection::IQueuePresence>().AlsoAs<Core::Services::Duel::IDuelQueue>();
            _container.Bind<Core::Scenes::Context::Popup::PopupService>().FromInstance(_popup);
        }
        _container.BindInterfacesAndSelfTo<ReconnectionService>().AsSingle();
    }
    // The pause state is set through static calls, so it is not tied to the lifetime of this
    // fixture.
    ~ReconnectionTest() override { Platform::Application::Reset(); }

    ReconnectionService& Reconnection() { return _container.Resolve<ReconnectionService>(); }
    // Turns seconds into a number of steps, plus 20 spare ones for rounding and late answers. With
    // a STEP of 0.25, for example, 5.0 s would allow 20 + 20 = 40 steps.
    bool Steps(const std::function<bool()>& predicate, double seconds) {
        return Loop().RunUntil(predicate, static_cast<int>(seconds / STEP) + 20, STEP);
    }
    void Connect() {
        Start();
        ASSERT_TRUE(SignIn().IsSuccess());
        ASSERT_TRUE(Until([&] { return Sockets().Api().CurrentState() == ConnectionState::Connected; }));
    }
    // Runs a recovery pass to its end: its flows have answered and nothing more comes.
    void Settle() { Loop().StepFrames(30); }

    // Members are built in this order: the side before the fakes that keep a reference to it, and
    // the parameters before the status fake that takes them. All of them exist when the
    // constructor body binds them.
    Platform::Engine _world{Loop().Loop()};
    DuelSide _side;
    FakeBootstrap _bootstrap{_side};
    FakeLobby _lobby{_side};
    FakeQueue _queue{_side};
    Core::Services::Duel::DuelParameters _parameters;
    FakeDuelStatus _duel{_parameters, _side};
    FakePopup _popup;
};

TEST_F(ReconnectionTest, GameRecovery_GoesBackWhereThePlayerWas) {
    Connect();
    struct Case {
        std::string Name;
        bool InLobby, InQueue, Ranked, Initialized;
        std::map<std::string, bool> Answers;
        Strings Calls;
        Strings Lines;
    };
    // The rows fix the order of choice. A known lobby wins over everything, as the first row sets
    // all but Ranked; an initialised duel wins over a queue, as the last row shows. With nothing
    // known, the lobby flow is tried first and the duel flow only if that fails.
    const std::vector<Case> cases = {
        {"known lobby", true, true, false, true, {{"lobby", false}}, {"lobby"},
         {"Reconnection to known lobby result : failure"}},
        {"known ranked queue", false, true, true, false, {{"queue ranked", true}}, {"queue ranked"},
         {"Reconnection to known queue result : success"}},
        {"known event queue", false, true, false, false, {{"queue event", true}}, {"queue event"},
         {"Reconnection to known queue result : success"}},
        {"nothing known, a pending lobby", false, false, false, false, {{"lobby", true}}, {"lobby"},
         {"Reconnection to unknown lobby result : success"}},
        {"nothing known, a running duel", false, false, false, false, {{"lobby", false}, {"duel", true}}, {"lobby", "duel"},
         {"Reconnection to unknown lobby result : failure", "Reconnection to unknown game result : success"}},
        {"known game resumed", false, true, false, true, {{"duel", true}}, {"duel"},
         {"Reconnection to known game result : success"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Assigned in place, so the fakes' references stay valid while the calls and answers of
        // the previous row are dropped.
        _side = DuelSide{};
        _side.InLobby = c.InLobby;
        _side.InQueue = c.InQueue;
        _side.Ranked = c.Ranked;
        _side.Initialized = c.Initialized;
        _side.Answers = c.Answers;
        // The log keeps growing over all rows, so only lines from this index on belong to the
        // current one.
        const size_t before = _log.Lines.size();
        Reconnection().Reconnect();
        Settle();
        EXPECT_EQ(_side.Calls, c.Calls);
        Strings reports;
        for (size_t i = before; i < _log.Lines.size(); ++i) {
            const auto& line = _log.Lines[i].second;
            // Cuts off whatever precedes the report, so the table holds the bare text.
            if (line.find("Reconnection to ") != std::string::npos) reports.push_back(line.substr(line.find("Reconnection to ")));
        }
        EXPECT_EQ(reports, c.Lines);
        // Failures here, such as the known lobby's, must stay silent: the popup is for a known
        // game that cannot be resumed.
        EXPECT_TRUE(_popup.Shown.empty());
    }
}

TEST_F(ReconnectionTest, ADuelThatCannotBeResumed_EndsThroughThePopup) {
    Connect();
    // No answer is set for "duel", so the flow fails and the pass turns to the popup.
    _side.Initialized = true;
    Reconnection().Reconnect();
    Settle();
    EXPECT_EQ(_side.Calls, (Strings{"duel"}));
    ASSERT_EQ(_popup.Shown, (Strings{"|play/game-ended-during-disconnect|Ok"}));
    EXPECT_EQ(Lines("Reconnection to known game result : failure"), 1u);
    ASSERT_TRUE(_popup.Press);
    // Up to here Calls holds only "duel": with the popup on screen, quitting waits for the button.
    _popup.Press();
    EXPECT_EQ(_side.Calls, (Strings{"duel", "quit"}));

    // A popup that cannot be shown must not leave the dead duel without a way out.
    _side.Calls.clear();
    // Nobody presses a button this time, so the quit in the list below comes from the recovery
    // itself.
    _popup.CanShow = false;
    Reconnection().Reconnect();
    Settle();
    EXPECT_EQ(_side.Calls, (Strings{"duel", "quit"}));
    EXPECT_EQ(Lines("The game ended popup could not be shown"), 1u);
}

TEST_F(ReconnectionTest, OnePassAtATime_AndASupersededPassGoesNoFurther) {
    Connect();
    _side.InLobby = true;
    Reconnection().Reconnect();
    // Called with no frame in between, so the second pass replaces the first before it has reached
    // the lobby flow. One "lobby" entry is the proof.
    Reconnection().Reconnect();
    Settle();
    EXPECT_EQ(_side.Calls, (Strings{"lobby"})) << "the first pass ended in its wait for the API socket";

    // Replaced while its duel flow runs: the old pass neither reports nor shows its popup.
    _side = DuelSide{};
    _side.Initialized = true;
    // Ten frames of flow against the four stepped below: the first flow has started but not
    // answered when the second Reconnect arrives. The 60 frames after that give both flows time to
    // end, yet only one report and one popup may follow.
    _side.Frames = 10;
    Reconnection().Reconnect();
    Loop().StepFrames(4);
    ASSERT_EQ(_side.Calls, (Strings{"duel"}));
    Reconnection().Reconnect();
    Loop().StepFrames(60);
    EXPECT_EQ(_side.Calls, (Strings{"duel", "duel"}));
    EXPECT_EQ(Lines("Reconnection to known game result : failure"), 1u);
    EXPECT_EQ(_popup.Shown.size(), 1u);
}

TEST_F(ReconnectionTest, AResumeBeforeSignInWaitsForTheApiSocket) {
    Start();
    // Pausing and resuming is the trigger here; Reconnect is never called directly in this test.
    Platform::Application::SetPaused(true);
    Platform::Application::SetPaused(false);
    Loop().StepFrames(30);
    EXPECT_TRUE(_side.Calls.empty());
    ASSERT_TRUE(SignIn().IsSuccess());
    // Nothing is known and nothing is answered, so the lobby flow fails and the duel flow follows,
    // which makes two calls. Settle then gives a surplus third call the time to show up.
    ASSERT_TRUE(Until([&] { return _side.Calls.size() == 2; }));
    Settle();
    EXPECT_EQ(_side.Calls, (Strings{"lobby", "duel"}));
}

TEST_F(ReconnectionTest, GameSocketDrops_CountOnlyWhileTheChannelIsEnabled) {
    Connect();
    _side.InLobby = true;
    auto open = Sockets().ConnectToGameAwaitable();
    ASSERT_TRUE(Steps([&] { return open.IsCompleted(); }, 5.0));
    ASSERT_TRUE(open.Result());
    // The channel is still enabled at this point, so the cut counts as a loss and starts a pass,
    // which goes to the lobby because InLobby is set.
    _standin.GameSocket().CutAll();
    ASSERT_TRUE(Until([&] { return _side.Calls.size() == 1; }));
    EXPECT_TRUE(Logged("ReconnectionService | Game reconnection continued!"));

    // Left on purpose: the channel is off, a drop starts nothing.
    Settle();
    _side.Calls.clear();
    auto again = Sockets().ConnectToGameAwaitable();
    ASSERT_TRUE(Steps([&] { return again.IsCompleted(); }, 5.0));
    Sockets().DisconnectFromGame();
    // As many frames as Settle grants a whole pass, so a wrongly started one would have left a
    // call.
    Loop().StepFrames(30);
    EXPECT_TRUE(_side.Calls.empty());
}

TEST_F(ReconnectionTest, ApiSocketCut_OneLoopReopensItOnceASecond) {
    auto& hub = _standin.ApiSocket();
    // Set before Connect, so the first date the client sees is already 2.5 s off.
    hub.SetServerDateShift(2.5);
    int connections = 0;
    Connect();
    // Subscribed after Connect, so the event of the first sign-in is not counted and the expected
    // number is zero.
    auto onConnection = Users().UserConnectionEvent().Subscribe([&](const Platform::Unit&) { ++connections; });
    ASSERT_TRUE(Until([&] { return Logged("TimeService | Client is"); }));
    const auto shift = Clock().Shift();
    EXPECT_NEAR(std::chrono::duration<double>(shift).count(), 2.5, 0.5);

    // Without ping answers the client gets no new server date, so the shift measured above has to
    // stay exactly as it is through the outage.
    hub.SetAnswerPings(false);
    // Refusals are switched on before the cut, otherwise the first retry could be accepted at
    // once.
    hub.RefuseUpgrades(true);
    hub.CutAll();
    ASSERT_TRUE(Until([&] { return hub.RefusedCount() == 1; }));
    // Time counts from the first refusal, not from the cut.
    const double start = Platform::Time::TimeSinceStart();
    // Stops just short of the try at 3 s. Those at about 0, 1 and 2 s are refused and the next one
    // gets through, which gives the 3.0 s expected below.
    Loop().StepSeconds(2.9, STEP);
    hub.RefuseUpgrades(false);
    ASSERT_TRUE(Steps([&] { return Sockets().Api().CurrentState() == ConnectionState::Connected; }, 3.0));
    EXPECT_NEAR(Platform::Time::TimeSinceStart() - start, 3.0, 0.5);
    // Tries at about 0, 1, 2 and 3 s; the one after the refusals end is accepted.
    EXPECT_GE(hub.RefusedCount(), 3u) << "one try a second";
    EXPECT_LE(hub.RefusedCount(), 4u) << "one try a second";
    // The first connection and the reopened one.
    EXPECT_EQ(hub.AcceptedCount(), 2u);
    EXPECT_EQ(Lines("ReconnectionService | Api reconnection continued!"), 1u) << "one loop";
    EXPECT_TRUE(Logged("ReconnectionService | API reconnection result : success / canceled: False"));
    EXPECT_EQ(connections, 0) << "no second connection event";
    // The single call comes from the sign-in; reopening the socket must not fetch the user again.
    EXPECT_EQ(_standin.Api().Count("UserFindCurrent"), 1u) << "no refresh";
    // Each upgrade is a new handshake, so the token has to be sent again when the socket is
    // reopened.
    for (const auto& handshake : hub.Handshakes()) EXPECT_EQ(handshake.Get("x-authorization"), "Bearer standin-token");
    Loop().StepFrames(30);
    EXPECT_EQ(Clock().Shift(), shift) << "held until the next answer";

    // The date is corrected before pings are answered again. The wait below ends at the first
    // change of the shift, so an answer still carrying the old offset could end it too early.
    hub.SetServerDateShift(0);
    hub.SetAnswerPings(true);
    ASSERT_TRUE(Steps([&] { return Clock().Shift() != shift; }, 45.0));
    EXPECT_NEAR(std::chrono::duration<double>(Clock().Shift()).count(), 0.0, 0.5);
    onConnection.Dispose();
}

TEST_F(ReconnectionTest, ASignOutDuringTheOutageEndsTheApiLoop) {
    Connect();
    auto& hub = _standin.ApiSocket();
    hub.RefuseUpgrades(true);
    hub.CutAll();
    // A second refusal shows that the loop is repeating and not just making its first try.
    ASSERT_TRUE(Steps([&] { return hub.RefusedCount() == 2; }, 3.0));
    Users().Clear(true);
    // Counted after the sign-out and before upgrades are allowed again, so any later attempt,
    // refused or accepted, changes the sum.
    const size_t attempts = hub.RefusedCount() + hub.AcceptedCount();
    hub.RefuseUpgrades(false);
    // At one try a second, a loop still alive would make several attempts in this time.
    Loop().StepSeconds(5.0, STEP);
    EXPECT_EQ(hub.RefusedCount() + hub.AcceptedCount(), attempts) << "no upgrade after the sign-out";
    EXPECT_EQ(Sockets().Api().CurrentState(), ConnectionState::Disconnected);
    // The loop is ended by the sign-out, so it must not report a result, neither success nor
    // failure.
    EXPECT_FALSE(Logged("API reconnection result"));
}

TEST_F(ReconnectionTest, OfflineClosesBothSockets_BackOnlineTheApiLoopReconnects) {
    Connect();
    auto open = Sockets().ConnectToGameAwaitable();
    ASSERT_TRUE(Steps([&] { return open.IsCompleted(); }, 5.0));
    ASSERT_TRUE(open.Result());
    // A duel that resumes successfully, so the pass ends with its report and needs no popup.
    _side.Initialized = true;
    _side.Answers["duel"] = true;
    // Offline: loopback still connects, so the servers refuse instead.
    _standin.ApiSocket().RefuseUpgrades(true);
    Platform::Reachability::Set(Platform::NetworkReachability::NotReachable);
    ASSERT_TRUE(Until([&] { return Logged("ReconnectionService | Internet reachability changed : False"); }));
    ASSERT_TRUE(Until([&] {
        return Sockets().Api().CurrentState() == ConnectionState::Disconnected &&
               Sockets().Game().CurrentState() == ConnectionState::Disconnected;
    }));
    // Being offline closes the sockets but leaves both channels enabled. That sets it apart from
    // DisconnectFromGame, after which a drop starts nothing.
    EXPECT_TRUE(Status().IsApiEnabled().Value());
    EXPECT_TRUE(Status().IsGameEnabled().Value());
    // At one try a second, 2.5 s is enough for at least two refusals.
    Loop().StepSeconds(2.5, STEP);
    EXPECT_GE(_standin.ApiSocket().RefusedCount(), 2u) << "the API loop keeps trying";
    EXPECT_TRUE(_side.Calls.empty()) << "the game recovery waits for the API socket";

    Platform::Reachability::Set(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    _standin.ApiSocket().RefuseUpgrades(false);
    ASSERT_TRUE(Steps([&] { return Sockets().Api().CurrentState() == ConnectionState::Connected; }, 3.0));
    ASSERT_TRUE(Until([&] { return !_side.Calls.empty(); }));
    Settle();
    // Both sockets were lost, yet the duel is resumed only once.
    EXPECT_EQ(_side.Calls, (Strings{"duel"}));
    EXPECT_EQ(Lines("Reconnection to known game result : success"), 1u);
}

class ReconnectionWithoutDuelsTest : public ReconnectionTest {
protected:
    ReconnectionWithoutDuelsTest() : ReconnectionTest(false) {}
};

// The recovery service must still resolve and accept a Reconnect without the duel bindings. Their
// absence shows up as one log line when the pass runs.
TEST_F(ReconnectionWithoutDuelsTest, AMissingDuelServiceEndsThePassWithAWarning) {
    Connect();
    Reconnection().Reconnect();
    Settle();
    EXPECT_EQ(Lines("ReconnectionService | Game reconnection stopped: the duel services are not available!"), 1u);
}

}  // namespace
}  // namespace VMR::Tests
