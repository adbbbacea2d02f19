/*
 * Presses Enter at the logged-in step of the sign-in scene and checks where it leads: dashboard,
 * resumed duel or lobby, maintenance popup or terms. StartLoggedIn boots the world, restores a
 * saved sign-in and calls Mark, from which requests and scene loads are counted; ReopenLoggedIn
 * does this again for later cases of a table. The flow asks about maintenance, sends a chosen
 * language and the opening notice, and looks for a running game before it loads the dashboard.
 * Many tests also follow the blocking overlay, which must not outlive the flow except under the
 * maintenance popup.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/UserService.h"
#include "account/auth/AuthLoggedInManager.h"
#include "account/auth/AuthSceneWorld.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/DuelNetService.h"
#include "duel/client/DuelStatusService.h"
#include "matchmaking/DeckSelectionService.h"
#include "matchmaking/LobbyNetService.h"
#include "matchmaking/LobbyService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/settings/SettingsService.h"
#include "platform/ui/Image.h"
#include "systems/device/NotificationsSystem.h"
#include "utils/RichTextEscape.h"

namespace VMR::Tests::AuthTesting {
namespace {

using Core::Scenes::Main::Auth::Logic::AuthLoggedInManager;

constexpr const char* DASHBOARD = "DashboardV2Scene";
constexpr const char* LANGUAGE = "UserUpdateOne";
constexpr const char* OPEN_GAME = "UserOnOpenGame";
const std::string MAINTENANCE_TEXT = "The game is currently in maintenance, please retry later...";

// The duel bootstrap as the entering flow sees it: each check asks the game server as the real one does,
// notes which API request went just before it, and answers as scripted.
class ResumptionChecks final : public Core::Services::Duel::DuelBootstrapService {
public:
    ResumptionChecks(Core::Services::Duel::DuelNetService& duels, Core::Scenes::Transition::Lobby::LobbyNetService& lobbies,
                     Standin::GraphQLEndpoint& api)
        : _duels(duels), _lobbies(lobbies), _api(api) {}

    // Read only after the game server has answered, so a test may set them at any moment before
    // that.
    bool DuelFound = false;
    bool LobbyFound = false;
    std::vector<std::string> Calls;

    // The request is real, so it appears in GameRequests and the flow has to wait across frames.
    // Its answer is ignored; the scripted flag decides the result.
    Platform::Task<bool> StartReconnectionDuelAwaitable(bool showConfirmationPopup) override {
        Note("duel", showConfirmationPopup);
        auto reading = _duels.GetGameStateAsync({});
        co_await reading;
        co_return DuelFound;
    }
    Platform::Task<bool> StartReconnectionLobbyAwaitable(bool showConfirmationPopup) override {
        Note("lobby", showConfirmationPopup);
        auto reading = _lobbies.GetLobbyAsync({});
        co_await reading;
        co_return LobbyFound;
    }
    // The log-out test looks for this entry.
    void Clear() override { Calls.emplace_back("clear"); }

private:
    // Builds entries such as "duel (popup) after UserOnOpenGame". The last part is whatever API
    // request the server received most recently, so tests compare only the beginning of an entry.
    void Note(const std::string& what, bool popup) {
        const auto& requests = _api.Requests();
        Calls.push_back(what + (popup ? " (popup)" : "") + " after " + (requests.empty() ? "nothing" : requests.back().OperationName));
    }

    Core::Services::Duel::DuelNetService& _duels;
    Core::Scenes::Transition::Lobby::LobbyNetService& _lobbies;
    Standin::GraphQLEndpoint& _api;
};

// Fills the deck picker binding for runs with the real bootstrap. It returns an empty string at
// once and opens no selection.
class NoDeck final : public Core::Services::Matchmaking::DeckSelectionService {
public:
    Platform::Task<std::string> GetOrSelectDeckAsync(Core::Services::Cards::DeckFilters, Platform::CancellationToken) override {
        co_return std::string();
    }
};

// Tells the facade that the duel scene's sub-scenes are loaded.
class PlayReadyNotice final : public Platform::IInitializable {
public:
    using Inject = Platform::Deps<Core::Services::Duel::DuelFacade>;
    explicit PlayReadyNotice(Core::Services::Duel::DuelFacade& facade) : _facade(facade) {}
    // Bound by the placeholder duel scene's installer, so the report comes from that scene when it
    // is opened. Without the binding the replay goes on waiting.
    void Initialize() override { _facade.SetPlayReady(); }

private:
    Core::Services::Duel::DuelFacade& _facade;
};

// None leaves the flow without a bootstrap, Checks gives it the scripted double, and Bootstrap
// keeps the real one.
enum class Resumption { None, Checks, Bootstrap };

// The sign-in scene at its logged-in step after a restored sign-in, with a placeholder dashboard.
class AuthEnterTest : public AuthSceneWorld {
protected:
    // Here true means the scripted double, not the real bootstrap; only the overload below can ask
    // for that one.
    void StartLoggedIn(bool withBootstrap = true) { StartLoggedIn(withBootstrap ? Resumption::Checks : Resumption::None); }
    // With the real duel bootstrap, a placeholder duel scene that reports ready while `SignalsReady` holds.
    void StartLoggedIn(Resumption resumption) {
        // The composition root binds the real bootstrap; these runs try it, a double of it, or none.
        BindsDuelBootstrap = resumption == Resumption::Bootstrap;
        // The order matters: the bootstrap flag is set before the world boots, the extra bindings
        // need the container that booting creates, and they must be in place before the sign-in
        // scene opens and its manager looks for them.
        Boot();
        if (!World->Scenes().IsRegistered(DASHBOARD)) {
            World->Scenes().Register("Scenes/Dashboard/DashboardV2Scene.scene",
                                     [](Platform::SceneBuildContext& context) { context.CreateRoot("Dashboard"); });
        }
        if (resumption == Resumption::Bootstrap) {
            World->Scenes().Register("Scenes/PlayRootScene.scene", [this](Platform::SceneBuildContext& context) {
                context.CreateRoot("Play");
                // Read each time the scene is built, not when it is registered, so the value at
                // the moment the duel opens is the one that counts.
                if (SignalsReady)
                    context.SetInstaller([](Platform::DiContainer& container) {
                        container.BindInterfacesAndSelfTo<PlayReadyNotice>().AsSingle();
                    });
            });
            // The application's deck picker is bound with the other services now; a resumed duel asks it nothing.
            if (!Container->HasBinding<Core::Services::Matchmaking::DeckSelectionService>())
                Container->Bind<Core::Services::Matchmaking::DeckSelectionService>().FromInstance(_noDeck).AlsoAs<Core::Services::Duel::IDuelDeckPicker>();
            EXPECT_TRUE(Container->HasBinding<Core::Services::Matchmaking::LobbyService>()) << "bound with the other services";
        }
        if (resumption == Resumption::Checks) {
            auto checks = std::make_unique<ResumptionChecks>(Resolve<Core::Services::Duel::DuelNetService>(),
                                                             Resolve<Core::Scenes::Transition::Lobby::LobbyNetService>(), Server.Api());
            // The raw pointer is taken before the move. From then on the container owns the
            // double, and the pointer is valid only as long as the container keeps it.
            Checks = checks.get();
            // One instance stands behind both types, so a call through either lands in the same
            // list of calls.
            Container->Bind<Core::Services::Duel::DuelBootstrapService>().FromInstance(std::move(checks)).AlsoAs<Core::Services::Reconnection::IGameResumption>();
        }
        // A stored language, an accepted terms revision and a token valid for seven days (7 * 24 *
        // 3600 = 604800 s) let start-up reach the logged-in step without asking the player. They
        // must be stored before the scene opens.
        Settings().Set(DeviceSettings::Language, LanguageCode::EN_EN, true);
        Settings().Set(DeviceSettings::RevisionTOS, int32_t{1}, true);
        Settings().Set(DeviceSettings::AccessToken, Standin::DeviceAuth::MakeJwt("standin-user", 7 * 24 * 3600), true);
        // Subscribed before the scene opens, so the opening may be counted too; Mark sets the
        // count back to zero.
        _loadStarts = Nav().SceneLoadStartEvent().Subscribe([this](const Platform::Unit&) { ++LoadStarts; });
        OpenAuthScene();
        ASSERT_TRUE(UntilStep(AuthStep::LoggedIn, 60000));
        // Settling comes before Mark, so that what the opening still has to do is not counted as
        // part of the entering flow.
        Settle();
        Mark();
    }
    // A fresh sign-in scene over whatever is shown, as a log-out from elsewhere opens it; the saved
    // sign-in brings it to the logged-in step again.
    void ReopenLoggedIn() {
        // The scene being replaced may itself be at the logged-in step, so waiting for the step
        // alone could succeed too early. A higher probe count shows that the new scene has begun
        // its own start-up.
        const size_t probes = Server.ProbeRequests();
        Nav().Replace(AUTH, {}, true);
        ASSERT_TRUE(Until([&] { return Server.ProbeRequests() > probes && Step().has_value(); }, 3000));
        ASSERT_TRUE(UntilStep(AuthStep::LoggedIn, 3000));
        Settle();
        Mark();
    }
    // What follows is counted from here.
    void Mark() {
        // The marks are positions in the servers' growing request lists. Nothing is erased there,
        // so Count and Last on the servers still cover the whole run.
        _before = Server.Api().Requests().size();
        _gameBefore = Server.Game().Requests().size();
        LoadStarts = 0;
        if (Checks) Checks->Calls.clear();
    }
    // Runs before the base class is torn down, so the subscription ends while the world it listens
    // to still exists and before the counter it writes to is gone.
    ~AuthEnterTest() override { _loadStarts.Dispose(); }

    // Resolved from the sign-in scene's own container, so this may be called only while that scene
    // is open.
    AuthLoggedInManager& Manager() { return Scene()->Container()->Resolve<AuthLoggedInManager>(); }
    // An overlay that is open without blocking does not count as loading.
    bool Loading() {
        auto& loading = Resolve<Core::Scenes::Transition::Loading::LoadingService>();
        return loading.IsOpened() && loading.IsBlocking();
    }
    // The navigation must have ended too, so that counts read afterwards belong to a finished
    // scene change.
    bool AtDashboard() { return Nav().CurrentSceneName() == DASHBOARD && !Nav().IsBusy(); }
    // The API operations sent since the logged-in step, in order.
    std::vector<std::string> ApiSinceLoggedIn() {
        std::vector<std::string> names;
        const auto& requests = Server.Api().Requests();
        for (size_t i = _before; i < requests.size(); ++i) names.push_back(requests[i].OperationName);
        return names;
    }
    std::vector<std::string> GameRequests() {
        std::vector<std::string> names;
        const auto& requests = Server.Game().Requests();
        for (size_t i = _gameBefore; i < requests.size(); ++i) names.push_back(requests[i].OperationName);
        return names;
    }
    // Searches the log of the whole run, not only the lines since Mark, so cases that share one
    // run need texts of their own.
    bool Logged(const std::string& text) const {
        for (const auto& [level, line] : Logs.Lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // The running duel the game server reports for the signed-in player: its initialise step.
    void AnswerARunningDuel() {
        // The events travel as JSON text inside JSON: an array with a single INIT step is stored
        // as a string under the player's profile id. Serialising the outer object escapes the
        // inner quotes, so this text is written without escapes.
        const std::string init =
            R"({"type":"STEP","duelUuid":"duel-auth-1","numbering":1,"step":{"type":"INIT","initialize":{"duelUuid":"duel-auth-1",)"
            R"("player":{"profileId":"standin-player"},"opponent":{"profileId":"standin-rival"}}}})";
        boost::json::object entry{{"playerProfileId", "standin-player"}, {"events", "[" + init + "]"}};
        boost::json::object state{{"duelEvents", boost::json::array{entry}}};
        Server.Game().Answer("DuelGetCurrentState",
                             boost::json::serialize(boost::json::object{{"data", {{"duelGetCurrentState", state}}}}));
    }
    bool InTheDuel() { return Nav().CurrentSceneName() == "PlayRootScene" && !Nav().IsBusy(); }

    // Null unless the scripted double is bound, so only runs with Resumption::Checks may use it
    // unchecked.
    ResumptionChecks* Checks = nullptr;
    int LoadStarts = 0;
    bool SignalsReady = true;

private:
    NoDeck _noDeck;
    size_t _before = 0;
    size_t _gameBefore = 0;
    Platform::Disposable _loadStarts;
};

TEST_F(AuthEnterTest, LoggedInScreen_ShowsTheEscapedNameAvatarAndFrame) {
    // Set before StartLoggedIn, which is when the user is fetched. Only the name in the fixture is
    // changed, so the avatar and frame checks still apply. If the fixture no longer holds that
    // exact text, find returns npos and replace throws, which points here instead of at a later
    // mismatch.
    Server.Api().Answer(USER, [] {
        std::ifstream in(::VMR::Standin::FixturesDir() / "api" / "graphql" / "UserFindCurrent.json");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string from = "\"username\":\"Standin Player\"";
        text.replace(text.find(from), from.size(), "\"username\":\"<b>Mira</b> [link]\"");
        return text;
    }());
    StartLoggedIn();
    EXPECT_TRUE(Shown("LoggedInScreen"));
    EXPECT_EQ(TextOf("LoggedInScreen/Username"), Core::Utils::RichTextEscape::Escape("<b>Mira</b> [link]"));
    // Shows that escaping changes this name at all; an Escape that returned its input would pass
    // the check above.
    EXPECT_NE(TextOf("LoggedInScreen/Username"), "<b>Mira</b> [link]");
    EXPECT_TRUE(Shown("LoggedInScreen/AvatarContainer"));
    EXPECT_EQ(Part("LoggedInScreen/AvatarContainer/Avatar").GetComponent<Platform::Image>()->SpriteName(), "avatar-blue-knight");
    EXPECT_EQ(Part("LoggedInScreen/AvatarContainer/Frame").GetComponent<Platform::Image>()->SpriteName(), "frame-gold");
    for (const char* button : {"EnterButton", "FeedbackButton", "SettingsButton", "LogOutButton"}) {
        EXPECT_TRUE(Shown(std::string("LoggedInScreen/") + button)) << button;
    }
    for (const char* other : {"LanguageScreen", "TosScreen", "DownloadScreen"}) EXPECT_FALSE(Shown(other)) << other;
}

TEST_F(AuthEnterTest, EnterTwice_OneFlowSendsItsRequestsInOrderThenPushesTheDashboardWithTheFade) {
    StartLoggedIn();
    Tap("LoggedInScreen/EnterButton");
    EXPECT_TRUE(Loading());
    // A press that comes before the overlay covers the button, and one the overlay takes.
    Manager().OnEnterApp();
    Tap("LoggedInScreen/EnterButton");
    ASSERT_TRUE(Until([&] { return AtDashboard(); }, 600));
    // Three presses give one maintenance check and one notice, so the second and third press start
    // no flow of their own. The language request is missing because none was chosen.
    EXPECT_EQ(ApiSinceLoggedIn(), (std::vector<std::string>{MAINTENANCE, OPEN_GAME}));
    EXPECT_EQ(GameRequests(), (std::vector<std::string>{"DuelGetCurrentState", "LobbyGetState"}));
    // The duel check goes out beside the opening notice, whose answer nothing reads.
    ASSERT_EQ(Checks->Calls.size(), 2u);
    // rfind with position 0 tests for a prefix; the operation name behind it depends on timing and
    // is left open.
    EXPECT_EQ(Checks->Calls[0].rfind("duel (popup) after ", 0), 0u) << Checks->Calls[0];
    EXPECT_EQ(Checks->Calls[1].rfind("lobby (popup) after ", 0), 0u) << Checks->Calls[1];
    EXPECT_EQ(LoadStarts, 1) << "one change, faded";
    EXPECT_FALSE(Loading());
    EXPECT_FALSE(Logged("Reconnection found"));
    EXPECT_FALSE(Logged("Lobby found"));
}

// The running-game checks do not wait for the opening notice's answer; the dashboard does, so its reads
// reach a server that knows of the opening.
TEST_F(AuthEnterTest, OpenGameNotice_HeldBack_TheChecksGoOnAndTheDashboardWaitsForIt) {
    StartLoggedIn();
    Server.Api().Handle(OPEN_GAME, [](const Standin::GraphQLRequest&) {
        auto reply = Standin::ServerReply::Json(R"({"data":{"userOnOpenGame":{"success":true}}})");
        // The answer stays back until ReleaseHeldAnswers, so the notice is open for exactly as
        // long as the test needs.
        reply.HoldUntilReleased = true;
        return reply;
    });
    Tap("LoggedInScreen/EnterButton");
    ASSERT_TRUE(Until([&] { return GameRequests().size() == 2; }, 600)) << "both checks while the notice is unanswered";
    // In two seconds the checks have had their answers, so the held notice is all that still keeps
    // the dashboard from loading.
    Loop.StepSeconds(2.0, FRAME);
    EXPECT_EQ(ApiSinceLoggedIn(), (std::vector<std::string>{MAINTENANCE, OPEN_GAME}));
    EXPECT_EQ(LoadStarts, 0);
    EXPECT_TRUE(Loading());
    Server.Server().ReleaseHeldAnswers();
    ASSERT_TRUE(Until([&] { return AtDashboard(); }, 600));
    EXPECT_EQ(LoadStarts, 1);
    EXPECT_FALSE(Loading());
}

TEST_F(AuthEnterTest, OpenGameNotice_CarriesThePushTokenWhenThereIsOne_AndTheChosenLanguageIsSentFirst) {
    struct Case {
        std::string Name;
        std::optional<std::string> PushToken;
        std::optional<LanguageCode> Chosen;
        std::vector<std::string> Requests;
    };
    const std::vector<Case> cases = {
        {"no push token, no language chosen", std::nullopt, std::nullopt, {MAINTENANCE, OPEN_GAME}},
        {"a push token and a language chosen here", "push-device-token", LanguageCode::FR_FR, {MAINTENANCE, LANGUAGE, OPEN_GAME}},
    };
    StartLoggedIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The address comparison picks out the first case, which uses the screen that
        // StartLoggedIn opened. Later cases start from the dashboard and need a new sign-in scene.
        if (&c != &cases.front()) ReopenLoggedIn();
        // Nothing in this test takes a received token back, so the case without one has to run
        // first.
        if (c.PushToken) Resolve<Core::Systems::Device::NotificationsSystem>().OnTokenReceived({*c.PushToken});
        // Set right before the press. With a value, the flow sends the language after the
        // maintenance check and before the notice; without one it sends no language request.
        Auth().LanguageForUpdateUser = c.Chosen;
        Tap("LoggedInScreen/EnterButton");
        ASSERT_TRUE(Until([&] { return AtDashboard(); }, 600));
        EXPECT_EQ(ApiSinceLoggedIn(), c.Requests);
        const auto& input = Server.Api().Last(OPEN_GAME)->Variables.at("input").as_object();
        const auto* token = input.if_contains("token");
        if (c.PushToken) {
            ASSERT_TRUE(token && token->is_string());
            EXPECT_EQ(token->as_string(), *c.PushToken);
        } else {
            // A missing member and an explicit null both count as no token, so either way of
            // writing an absent value passes.
            EXPECT_TRUE(!token || token->is_null());
        }
        if (c.Chosen) {
            EXPECT_EQ(Server.Api().Last(LANGUAGE)->Variables.at("input").at("languageCode").as_string(), "FR_FR");
        }
    }
}

TEST_F(AuthEnterTest, AResumedDuelOrLobby_StopsTheWayToTheDashboard) {
    struct Case {
        std::string Name;
        bool Duel;
        bool Lobby;
        std::vector<std::string> Calls;
        std::string Line;
    };
    // The duel is asked first and a found duel ends the flow, so the lobby is not asked: one call
    // in the first case, two in the second.
    const std::vector<Case> cases = {
        {"a running duel", true, false, {"duel"}, "Reconnection found, auth access process has been stopped!"},
        {"a pending lobby", false, true, {"duel", "lobby"}, "Lobby found, stopping auth access process!"},
    };
    StartLoggedIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (&c != &cases.front()) ReopenLoggedIn();
        // Both flags are written in each case, so the duel found in the first does not carry over
        // into the second.
        Checks->DuelFound = c.Duel;
        Checks->LobbyFound = c.Lobby;
        Tap("LoggedInScreen/EnterButton");
        ASSERT_TRUE(Until([&] { return Checks->Calls.size() == c.Calls.size() && !Loading(); }, 600));
        // Two further seconds would let a dashboard load that was started by mistake show up in
        // LoadStarts.
        Loop.StepSeconds(2.0, FRAME);
        ASSERT_EQ(Checks->Calls.size(), c.Calls.size());
        for (size_t i = 0; i < c.Calls.size(); ++i) EXPECT_EQ(Checks->Calls[i].rfind(c.Calls[i] + " (popup) after ", 0), 0u) << Checks->Calls[i];
        EXPECT_TRUE(Logged(c.Line));
        EXPECT_EQ(Nav().CurrentSceneName(), AUTH);
        EXPECT_EQ(LoadStarts, 0);
    }
}

// A newer resume cancels the entering flow's: the blocking overlay must not outlive it.
TEST_F(AuthEnterTest, AResumeTakenOverByAReturnFromPause_ClosesTheOverlayAndThePromptAndTheDuelShows) {
    StartLoggedIn(Resumption::Bootstrap);
    AnswerARunningDuel();
    Tap("LoggedInScreen/EnterButton");
    ASSERT_TRUE(Until([&] { return PopupShown(); }, 600)) << "the resume prompt";
    EXPECT_TRUE(Loading());
    // The entering flow's resume now waits at its prompt. The return from pause starts a second
    // resume, which cancels the first and goes on to the duel without a press on that prompt.
    Platform::Application::SetPaused(true);
    Platform::Application::SetPaused(false);
    ASSERT_TRUE(Until([&] { return InTheDuel() && !Loading(); }, 900));
    Settle();
    EXPECT_FALSE(PopupShown()) << "the prompt of the cancelled flow";
    EXPECT_TRUE(Logged("The resume was taken over by another flow"));
    // The entering flow was cancelled and found nothing itself, so it may report only the
    // takeover.
    EXPECT_FALSE(Logged("Reconnection found"));
    EXPECT_TRUE(Resolve<Core::Services::Duel::DuelStatusService>().IsDuelInitialized());
    // Two resumes were started, yet only one game socket was accepted.
    EXPECT_EQ(Server.GameSocket().AcceptedCount(), 1u);
}

// The duel scene replaces the sign-in scene, and its manager, while the resume runs; the overlay must not
// stay over the duel however the resume ends.
struct ResumedDuelEnd {
    std::string Name;
    // SceneReports decides whether the duel scene says it is ready, and SocketDrops cuts the game
    // socket while the resume still waits for that. Line is the log text with which the entering
    // flow ends.
    bool SceneReports;
    bool SocketDrops;
    std::string Line;
};

class AuthEnterResumedDuelTest : public AuthEnterTest, public ::testing::WithParamInterface<ResumedDuelEnd> {};

TEST_P(AuthEnterResumedDuelTest, TheBlockingOverlayClosesOverTheDuel) {
    const auto& c = GetParam();
    SignalsReady = c.SceneReports;
    StartLoggedIn(Resumption::Bootstrap);
    AnswerARunningDuel();
    Tap("LoggedInScreen/EnterButton");
    ASSERT_TRUE(Until([&] { return PopupShown(); }, 600));
    const auto buttons = PopupButtons();
    ASSERT_EQ(buttons.size(), 1u);
    // The prompt has a single button, and pressing it lets this resume go on to the duel scene.
    Tap(*buttons[0]);
    ASSERT_TRUE(Until([&] { return InTheDuel(); }, 900));
    ASSERT_EQ(Server.GameSocket().AcceptedCount(), 1u);
    if (c.SocketDrops) {
        // The replay waits for the duel scene to report ready.
        EXPECT_TRUE(Loading());
        Server.GameSocket().CutAll();
        // The recovery resumes the duel again, on the duel scene opened anew.
        ASSERT_TRUE(Until([&] { return Logged("will force replace") && InTheDuel(); }, 900));
        // One connection from before the cut and one from the recovery.
        EXPECT_EQ(Server.GameSocket().AcceptedCount(), 2u);
    }
    // The overlay must close in both cases, also where the duel behind it is still waiting for the
    // ready report.
    EXPECT_TRUE(Until([&] { return !Loading(); }, 60));
    EXPECT_TRUE(Logged(c.Line));
    // Without that report the replay cannot finish, so the facade is still reconnecting although
    // the entering flow has ended.
    EXPECT_EQ(Resolve<Core::Services::Duel::DuelFacade>().IsReconnecting(), !c.SceneReports);
    EXPECT_TRUE(Resolve<Core::Services::Duel::DuelStatusService>().IsDuelInitialized());
}

// The Name field becomes part of the test name. GoogleTest accepts only letters, digits and
// underscores there, so these names have no spaces, unlike the case names in the tables.
INSTANTIATE_TEST_SUITE_P(
    Ends, AuthEnterResumedDuelTest,
    ::testing::Values(ResumedDuelEnd{"TheSceneReportsReady", true, false, "Reconnection found, auth access process has been stopped!"},
                      ResumedDuelEnd{"TheGameSocketDropsFirst", false, true, "The resume was taken over by another flow"}),
    [](const ::testing::TestParamInfo<ResumedDuelEnd>& info) { return info.param.Name; });

TEST_F(AuthEnterTest, WithoutADuelBootstrap_ThePlayerStillReachesTheDashboardWithOneWarning) {
    StartLoggedIn(false);
    Tap("LoggedInScreen/EnterButton");
    ASSERT_TRUE(Until([&] { return AtDashboard(); }, 600));
    // With no bootstrap there is nothing to ask the game server, so both checks are skipped and
    // the flow goes straight on.
    EXPECT_TRUE(Server.Game().Requests().empty());
    size_t warnings = 0;
    // Counted, not just searched for: there must be one warning for the entry as a whole and not
    // one for each skipped check.
    for (const auto& [level, line] : Logs.Lines) warnings += line.find("No duel bootstrap") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1u);
}

// Maintenance, however the server says it: its popup with one button that quits, and nothing sent after.
struct Maintenance {
    std::string Name;
    std::string Answer;
};

class AuthEnterMaintenanceTest : public AuthEnterTest, public ::testing::WithParamInterface<Maintenance> {};

TEST_P(AuthEnterMaintenanceTest, ShowsItsPopupWhoseOnlyButtonQuits_NoMutationNoPush) {
    StartLoggedIn();
    // Changed only after the logged-in step is reached, so that it meets the check made by the
    // entering flow.
    Server.Api().Answer(MAINTENANCE, GetParam().Answer);
    // A chosen language would normally add a request after the check. Its absence below shows that
    // the flow stops before the first mutation.
    Auth().LanguageForUpdateUser = LanguageCode::FR_FR;
    Tap("LoggedInScreen/EnterButton");
    ASSERT_TRUE(Until([&] { return PopupShown(); }, 600));
    Settle();
    EXPECT_EQ(PopupText("Panel/Container/Title"), "Error");
    EXPECT_EQ(PopupText("Panel/Container/Message"), MAINTENANCE_TEXT);
    const auto buttons = PopupButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(ButtonLabel(*buttons[0]), "Ok");
    Loop.StepSeconds(2.0, FRAME);
    EXPECT_EQ(ApiSinceLoggedIn(), (std::vector<std::string>{MAINTENANCE})) << "one check, no second try, no mutation";
    EXPECT_TRUE(Checks->Calls.empty());
    EXPECT_EQ(Nav().CurrentSceneName(), AUTH);
    EXPECT_EQ(LoadStarts, 0);
    EXPECT_TRUE(Loading()) << "the blocking overlay stays under the popup";
    EXPECT_FALSE(Platform::Application::IsQuitting());
    Tap(*buttons[0]);
    EXPECT_TRUE(Platform::Application::IsQuitting());
}

// A null answer and a failed check lead to the same popup as a reported maintenance, so the player
// gets in only on a usable answer.
INSTANTIATE_TEST_SUITE_P(
    Answers, AuthEnterMaintenanceTest,
    ::testing::Values(Maintenance{"InMaintenance", R"({"data":{"systemIsInMaintenance":{"isInMaintenance":true}}})"},
                      Maintenance{"NullAnswer", R"({"data":{"systemIsInMaintenance":null}})"},
                      Maintenance{"FailedCheck", Standin::GraphQLEndpoint::ErrorsDocument({"INTERNAL_ERROR"})}),
    [](const ::testing::TestParamInfo<Maintenance>& info) { return info.param.Name; });

// The sign-in scene replaced while a request of the entry is held: its manager is gone when the answer
// comes, and the blocking overlay it opened goes all the same.
class AuthEnterLeaveTest : public AuthEnterTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AuthEnterLeaveTest, TheSceneReplacedWhileARequestIsHeld_LeavesNoOverlay) {
    StartLoggedIn();
    // Needed when the held request is the language update: without a chosen language it is not
    // sent, and the wait for it below would time out.
    Auth().LanguageForUpdateUser = LanguageCode::FR_FR;
    // The parameter names the operation to hold. The delay keeps its answer open while the scene
    // is replaced below.
    Server.Api().DelayFrames(GetParam(), 200);
    Tap("LoggedInScreen/EnterButton");
    ASSERT_TRUE(Until([&] { return Server.Api().Count(GetParam()) == 1; }, 600));
    ASSERT_TRUE(Loading());
    Nav().Replace(DASHBOARD, {}, true);
    ASSERT_TRUE(Until([&] { return AtDashboard(); }, 600));
    EXPECT_TRUE(Until([&] { return !Loading(); }, 600));
}

// Each run holds one of the three requests the entry sends to the API and is named after it.
INSTANTIATE_TEST_SUITE_P(Held, AuthEnterLeaveTest, ::testing::Values(MAINTENANCE, LANGUAGE, OPEN_GAME),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(AuthEnterTest, AMaintenancePopupThatCannotShow_IsLoggedAndQuits) {
    StartLoggedIn();
    Server.Api().Answer(MAINTENANCE, R"({"data":{"systemIsInMaintenance":{"isInMaintenance":true}}})");
    // A popup that is already open makes the maintenance popup fail to show.
    ASSERT_TRUE(Resolve<Core::Scenes::Context::Popup::PopupService>().Display("Busy", "", "OK", {}));
    // Called on the manager directly, so the open popup cannot take the press.
    Manager().OnEnterApp();
    ASSERT_TRUE(Until([] { return Platform::Application::IsQuitting(); }, 600));
    EXPECT_TRUE(Logged("The maintenance popup could not be shown"));
    // The first popup stays as it was. With no maintenance button for the player to press, the
    // flow quits by itself.
    EXPECT_EQ(PopupText("Panel/Container/Message"), "Busy");
    EXPECT_EQ(ApiSinceLoggedIn(), (std::vector<std::string>{MAINTENANCE}));
}

TEST_F(AuthEnterTest, TermsAskedAgain_ConfirmStoresTheRevisionAndEnters_ReturnStaysLoggedIn) {
    struct Case {
        std::string Name;
        bool Confirm;
    };
    // The return case ends with the terms on screen, so the confirm case starts from a reopened
    // scene.
    const std::vector<Case> cases = {{"return", false}, {"confirm", true}};
    StartLoggedIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (&c != &cases.front()) {
            // The start-up sequence asks the terms itself when none are stored.
            Settings().Set(DeviceSettings::RevisionTOS, int32_t{1}, true);
            ReopenLoggedIn();
        }
        // Lowered only once the logged-in step is reached, so it is the press on Enter that asks
        // for the terms and not the start-up sequence.
        Settings().Set(DeviceSettings::RevisionTOS, int32_t{0}, true);
        Tap("LoggedInScreen/EnterButton");
        ASSERT_TRUE(UntilStep(AuthStep::TOS, 60));
        Settle();
        EXPECT_TRUE(Shown("TosScreen/ReturnButton"));
        EXPECT_FALSE(Loading());
        if (c.Confirm) {
            Tap("TosScreen/CheckBox");
            Tap("TosScreen/ConfirmButton");
            ASSERT_TRUE(Until([&] { return AtDashboard(); }, 600));
            // Confirming stores revision 1 and carries on to the dashboard by itself; Enter is not
            // pressed a second time.
            EXPECT_EQ(Settings().GetInt(DeviceSettings::RevisionTOS, 0), 1);
            EXPECT_EQ(ApiSinceLoggedIn(), (std::vector<std::string>{MAINTENANCE, OPEN_GAME}));
            continue;
        }
        Tap("TosScreen/ReturnButton");
        ASSERT_TRUE(UntilStep(AuthStep::LoggedIn, 60));
        Loop.StepSeconds(2.0, FRAME);
        EXPECT_EQ(Step(), AuthStep::LoggedIn);
        EXPECT_TRUE(Shown("LoggedInScreen"));
        EXPECT_FALSE(Loading());
        // The terms are asked before the maintenance check, so a player who returns has caused no
        // API request.
        EXPECT_TRUE(ApiSinceLoggedIn().empty());
        // The revision is still 0, which is why the next press asks for the terms again.
        EXPECT_EQ(Settings().GetInt(DeviceSettings::RevisionTOS, 0), 0);
        EXPECT_EQ(LoadStarts, 0);
        // Enter again, once the flow has ended: the terms come back.
        Tap("LoggedInScreen/EnterButton");
        EXPECT_TRUE(UntilStep(AuthStep::TOS, 60));
    }
}

TEST_F(AuthEnterTest, UserCleared_ReturnsToLogInFromTheLoggedInStepOnly) {
    StartLoggedIn();
    auto& users = Resolve<Core::Services::User::UserService>();
    users.Clear(false);
    ASSERT_TRUE(UntilStep(AuthStep::LogIn, 10));
    Settle();
    EXPECT_EQ(TextOf("LoggedInScreen/Username"), "");
    EXPECT_FALSE(Platform::UiTreeQuery::IsVisible(Part("LoggedInScreen/AvatarContainer")));

    // On another step only the face of the screen changes.
    const size_t refreshes = ApiCount(USER);
    auto refreshing = users.RefreshAsync({});
    // ActiveSelf reads the container's own flag. That is what can be tested here, as the logged-in
    // screen around it is not shown at the log-in step.
    ASSERT_TRUE(Until([&] { return refreshing.IsCompleted() && Part("LoggedInScreen/AvatarContainer").ActiveSelf(); }, 300));
    EXPECT_EQ(ApiCount(USER), refreshes + 1);
    EXPECT_EQ(TextOf("LoggedInScreen/Username"), "Standin Player");
    // At a step other than the logged-in one, the second Clear has to empty the name and the
    // avatar without moving the step. The five frames below give a wrong move time to happen.
    Auth().NavToStep(AuthStep::Download);
    users.Clear(false);
    Loop.StepFrames(5, FRAME);
    EXPECT_EQ(Step(), AuthStep::Download);
    EXPECT_EQ(TextOf("LoggedInScreen/Username"), "");
    EXPECT_FALSE(Part("LoggedInScreen/AvatarContainer").ActiveSelf());
}

TEST_F(AuthEnterTest, ASecondUserDuringAnAvatarLoad_Wins) {
    StartLoggedIn();
    auto& users = Resolve<Core::Services::User::UserService>();
    auto user = [](std::string name, std::optional<std::string> avatar, std::optional<std::string> frame) {
        DTO::TcgApi::FUser record;
        record.Username = std::move(name);
        record.AvatarId = std::move(avatar);
        record.AvatarFrameId = std::move(frame);
        return record;
    };
    struct Case {
        std::string Name;
        DTO::TcgApi::FUser Second;
        std::string Avatar;
        std::string Frame;
    };
    // A user without cosmetics is shown at once, while the first user's sprites are still loading.
    const std::vector<Case> cases = {
        {"second without cosmetics", user("Second", std::nullopt, std::nullopt), "", ""},
        {"second with its own", user("Third", "AVATAR_BLUE_KNIGHT", "FRAME_GOLD"), "avatar-blue-knight", "frame-gold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        users.Set(user("First", "AVATAR_DEFAULT", "FRAME_DEFAULT"));
        EXPECT_EQ(TextOf("LoggedInScreen/Username"), "First");
        // One frame lets the first user's avatar load begin without finishing, so the second user
        // arrives in between.
        Loop.Step(FRAME);
        users.Set(c.Second);
        // A full second leaves time for the first load to end. Had it not been dropped, its
        // sprites would now stand over those of the second user.
        Loop.StepSeconds(1.0, FRAME);
        EXPECT_EQ(TextOf("LoggedInScreen/Username"), *c.Second.Username);
        EXPECT_TRUE(Part("LoggedInScreen/AvatarContainer").ActiveSelf());
        EXPECT_EQ(Part("LoggedInScreen/AvatarContainer/Avatar").GetComponent<Platform::Image>()->SpriteName(), c.Avatar);
        EXPECT_EQ(Part("LoggedInScreen/AvatarContainer/Frame").GetComponent<Platform::Image>()->SpriteName(), c.Frame);
        EXPECT_EQ(Step(), AuthStep::LoggedIn);
    }
}

TEST_F(AuthEnterTest, LogOut_ShowsLogInAndTheNextStartSignsInAgain) {
    StartLoggedIn();
    Tap("LoggedInScreen/LogOutButton");
    ASSERT_TRUE(UntilStep(AuthStep::LogIn, 10));
    Settle();
    EXPECT_FALSE(Shown("LoggedInScreen"));
    EXPECT_FALSE(Resolve<Core::Services::User::UserService>().IsConnected());
    // The second argument is returned when the key has no value, so this asks for a stored value
    // and not for a missing one.
    EXPECT_EQ(Settings().GetString(DeviceSettings::AccessToken, "none"), "");
    // Exactly one entry: logging out clears the bootstrap and runs neither the duel nor the lobby
    // check.
    EXPECT_EQ(Checks->Calls, (std::vector<std::string>{"clear"}));
    EXPECT_EQ(Nav().CurrentSceneName(), AUTH);

    const size_t users = ApiCount(USER);
    // As in ReopenLoggedIn, the probe count tells the new scene's start-up from the step that the
    // old scene still shows.
    const size_t probes = Server.ProbeRequests();
    Nav().Replace(AUTH, {}, true);
    ASSERT_TRUE(Until([&] { return Server.ProbeRequests() > probes && Step().has_value(); }, 3000));
    ASSERT_TRUE(UntilStep(AuthStep::LogIn, 3000));
    // Ten more frames give a late sign-in attempt the chance to move the step or send a user
    // request.
    Loop.StepFrames(10, FRAME);
    EXPECT_EQ(Step(), AuthStep::LogIn);
    EXPECT_EQ(ApiCount(USER), users) << "no saved sign-in is tried";
}

TEST_F(AuthEnterTest, SettingsButton_OpensTheSettingsOverlay) {
    StartLoggedIn();
    Tap("LoggedInScreen/SettingsButton");
    EXPECT_TRUE(Resolve<Core::Services::Settings::SettingsService>().IsOpened());
    // With the settings open, a tap aimed at the feedback button must not move the sign-in scene
    // to another step.
    Tap("LoggedInScreen/FeedbackButton");
    EXPECT_EQ(Step(), AuthStep::LoggedIn);
}

}  // namespace
}  // namespace VMR::Tests::AuthTesting
