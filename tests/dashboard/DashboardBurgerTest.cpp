/*
 * Drives the burger menu inside a running dashboard scene by tapping its entries, then looks for
 * the effect in popups, navigation, sockets, settings and service state. The tests put server
 * answers, editor mode and service bindings in place before Open, so that the scene comes up with
 * them. The panel is built late, so Entry forces it into being, while OpenMenu goes through the
 * button as a player would. Application state belongs to the whole process, so editor mode and a
 * quit have to be undone here before another test runs.
 */
#include "DashboardWorld.h"

#include "account/WebSocketService.h"
#include "account/auth/AuthNetServiceV2.h"
#include "dashboard/DashboardNetService.h"
#include "dashboard/MenuBurgerManager.h"
#include "dashboard/MenuBurgerUIController.h"
#include "overlays/settings/SettingsService.h"
#include "overlays/webview/WebViewService.h"
#include "profile/NewProfileService.h"
#include "utils/URLUtils.h"
#include "systems/device/ExitSystem.h"

namespace VMR::Tests {
namespace {

using namespace DashboardTesting;
using Core::Scenes::Main::Dashboard::MenuBurgerManager;
using Core::Scenes::Main::Dashboard::UI::MenuBurgerUIController;
using AccountSettings = Core::Services::Persistance::PersistanceService::AccountSettings;

// Not valid JSON as it stands: the bare word RANKED is a placeholder that AnswerRanked replaces
// with true or false. The line break falls between two members, where JSON allows white space.
const std::string SYSTEM_INFO = R"({"data":{"systemGetInfo":{"dashboardFeaturedVideoIans":[],"unavailableAnimLv2Ians":[],
    "unavailableAnimLv3Ians":[],"serverTime":"2026-01-01T00:00:00Z","rankedEnabled":RANKED}}})";

// The system information the test asks the question without.
class NoSystemInfo final : public Core::Services::SystemInfo::SystemInfoService {
public:
    using SystemInfoService::SystemInfoService;
    // Null stands for information that is absent, which differs from information that says ranked
    // play is off.
    const Core::Services::SystemInfo::SystemInfos* GetSystemInfos() const override { return nullptr; }
};

// Records the pages asked for instead of opening the browser.
class RecordingWebView final : public Core::Services::WebView::WebViewService {
public:
    using WebViewService::WebViewService;
    // Nothing is passed on to the base class, so a tap on the entry leaves a record and no page.
    void Open(const std::string& url, const std::vector<Core::Services::WebView::WebViewUrlParameter>& urlParameters) override {
        Opened.push_back(url);
        Parameters += urlParameters.size();
    }
    std::vector<std::string> Opened;
    // A running total over the recorded calls, so zero means that none of them carried a
    // parameter.
    size_t Parameters = 0;
};

// Adds to the world the short cuts the menu tests share: reaching entries, opening the menu,
// choosing the ranked answer and recovering from a quit.
class DashboardBurgerTest : public DashboardWorld {
protected:
    // The destructor runs even when a failed ASSERT leaves the test body early, so editor mode
    // cannot leak into the next test in the process.
    ~DashboardBurgerTest() override { Platform::Application::SetEditor(false); }

    // Looked up at each call and not kept, so a test that leaves the scene and opens it again gets
    // the controller from the present scene container.
    MenuBurgerUIController& Menu() { return SceneContainer().Resolve<MenuBurgerUIController>(); }
    // The panel is made at its first look.
    Platform::Button& Entry(const std::string& name) {
        // Called for its side effect: the path below does not exist until the panel has been made.
        // This makes the panel without opening the menu, so a test about the first opening must
        // not come through here.
        Menu().GetParts();
        return *Get("MenuBurger/MenuPanel/Entries/" + name).GetComponent<Platform::Button>();
    }
    bool MenuShown() { return Visible("MenuBurger/MenuPanel"); }
    // The single step after the tap lets the loop run once before a test looks at the panel.
    void OpenMenu() {
        Tap("BurgerButton");
        Loop.Step();
    }
    // The rest of the process runs on after a quit: the application's state as the world set it.
    static void ResumeAfterQuit() {
        // Both paths are copied before Reset and put back after it. Reset clears the quitting
        // flag, but it works on the application's state as a whole, and later tests still need the
        // world's paths.
        const std::string readOnly = Platform::Application::ReadOnlyDataPath();
        const std::string persistent = Platform::Application::PersistentDataPath();
        Platform::Application::Reset();
        Platform::Application::SetReadOnlyDataPath(readOnly);
        Platform::Application::SetPersistentDataPath(persistent);
    }
    // Has to come before Open to count for the scene being opened. The search is case-sensitive,
    // so it passes over the key rankedEnabled and finds the placeholder, whose six letters are
    // replaced: with false the text ends in "rankedEnabled":false.
    void AnswerRanked(bool ranked) {
        std::string text = SYSTEM_INFO;
        text.replace(text.find("RANKED"), 6, ranked ? "true" : "false");
        Server().Api().Answer("SystemGetInfo", text);
    }
};

// The two entries are checked together to show that the ranked flag reaches the leaderboard alone
// and does not switch off its neighbour.
TEST_F(DashboardBurgerTest, RankedPlayDisabledLeavesTheLeaderboardEntryOffAndPerksOn) {
    AnswerRanked(false);
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Entry("LeaderboardButton").IsInteractable());
    EXPECT_TRUE(Entry("PerksButton").IsInteractable());
}

// The panel is made when the menu first opens, with what the manager set before: the entries' states
// and the reset entry's, and every entry's clicks followed from the start.
TEST_F(DashboardBurgerTest, PanelIsMadeAtTheFirstOpeningWithTheStatesSetBefore) {
    AnswerRanked(false);
    ASSERT_TRUE(Open());
    // Checked before anything touches Entry or GetParts, since either would make the panel and
    // spoil the premise.
    EXPECT_FALSE(Menu().IsMade());
    EXPECT_EQ(Find("MenuBurger/MenuPanel"), nullptr);
    OpenMenu();
    ASSERT_TRUE(MenuShown());
    // Read by path and not through Entry, so the states seen are those the panel got from the
    // opening itself.
    EXPECT_FALSE(Get("MenuBurger/MenuPanel/Entries/LeaderboardButton").GetComponent<Platform::Button>()->IsInteractable());
    EXPECT_TRUE(Get("MenuBurger/MenuPanel/Entries/PerksButton").GetComponent<Platform::Button>()->IsInteractable());
    EXPECT_FALSE(Visible("MenuBurger/MenuPanel/Entries/ResetButton"));
    // Kept to compare identity: after each reopening the lookup must give this same object, not a
    // fresh panel that looks alike.
    Platform::GameObject* panel = Find("MenuBurger/MenuPanel");
    // The shade closes it, and it opens again on the same panel.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Tap("MenuBurger/MenuPanel");
        EXPECT_FALSE(MenuShown());
        OpenMenu();
        ASSERT_TRUE(MenuShown());
        EXPECT_EQ(Find("MenuBurger/MenuPanel"), panel);
    }
    // A single child after three openings shows that no second panel was built beside the first.
    EXPECT_EQ(Get("MenuBurger").GetTransform().ChildCount(), 1);
}

// Left before the menu was ever opened, or just after its panel was made: the panel, made or not, goes with
// the scene.
TEST_F(DashboardBurgerTest, SceneLeftBeforeOrJustAfterThePanelIsMade) {
    // Both rounds share one world, so the second also shows that the dashboard opens again after
    // the first departure.
    for (const bool look : {false, true}) {
        SCOPED_TRACE(look ? "made as it leaves" : "never made");
        ASSERT_TRUE(Open());
        // GetParts makes the panel without showing it, and the scene is left straight after, with
        // no loop step between.
        if (look) ASSERT_NE(Menu().GetParts().QuitBtn.Get(), nullptr);
        ASSERT_TRUE(Leave());
        EXPECT_EQ(Scene(), nullptr);
    }
}

// A second manager is started over the same menu, this time with no system information. Both
// entries are first switched off, because Perks is normally on: a manager that wrote its usual
// states would turn it back on and be noticed.
TEST_F(DashboardBurgerTest, WithoutSystemInformationTheEntriesKeepTheirSceneState) {
    ASSERT_TRUE(Open());
    Entry("LeaderboardButton").SetInteractable(false);
    Entry("PerksButton").SetInteractable(false);
    // Declared before the manager, which is given it by the constructor, so that it is destroyed
    // after the manager.
    NoSystemInfo none(*Rewards.Net);
    auto& container = SceneContainer();
    MenuBurgerManager manager(Menu(), Shell().Nav(), Popups, Rewards.Cards.Localization, Users(),
                              container.Resolve<Core::Scenes::Main::Dashboard::DashboardNetService>(), Settings, none, Back,
                              Dashboard(), container);
    // The scene did not create this manager, so the test runs its life cycle by hand: Initialize
    // here, Dispose before the locals go. The checks between are EXPECTs, which do not return
    // early, so Dispose is reached even if one fails.
    manager.Initialize();
    EXPECT_FALSE(Entry("LeaderboardButton").IsInteractable());
    EXPECT_FALSE(Entry("PerksButton").IsInteractable());
    manager.Dispose();
}

TEST_F(DashboardBurgerTest, TheBackKeyClosesOnlyThePanel) {
    ASSERT_TRUE(Open());
    // The dashboard may hold back-key registrations of its own, so the test counts relative to
    // this number: one more while the menu is open, the same again once it is closed.
    const size_t registrations = Back.SubscriptionCount();
    OpenMenu();
    ASSERT_TRUE(MenuShown());
    EXPECT_EQ(Back.SubscriptionCount(), registrations + 1);
    const std::string scene = Shell().Nav().CurrentSceneName();
    PressBack();
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(Shell().Nav().CurrentSceneName(), scene);
    // The key press was used up by the menu: the scene stayed and no question was put to the
    // player either.
    EXPECT_TRUE(Popups.Requests.empty());
    EXPECT_EQ(Back.SubscriptionCount(), registrations) << "the menu's registration went with the close";
}

TEST_F(DashboardBurgerTest, NewsAsksForThePopupsOnceAndCloses) {
    ASSERT_TRUE(Open());
    std::vector<Core::Scenes::Main::Dashboard::DashboardShowEvent> asked;
    // The handler holds a reference to the local list, so the subscription is disposed of before
    // the list is examined.
    auto sub = Dashboard().ShowEvent().Subscribe([&](const auto& evt) { asked.push_back(evt); });
    OpenMenu();
    Tap("MenuBurger/MenuPanel/Entries/NewsButton");
    sub.Dispose();
    ASSERT_GE(asked.size(), 1u);
    EXPECT_EQ(asked.front(), Core::Scenes::Main::Dashboard::DashboardShowEvent::News);
    // Other events may follow the first one, so the list's length is left open and the count of
    // News alone is pinned to one.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), Core::Scenes::Main::Dashboard::DashboardShowEvent::News), 1);
    EXPECT_FALSE(MenuShown());
}

TEST_F(DashboardBurgerTest, QuitAsksFirst_NoOnlyClosesYesQuitsThroughTheExitSystem) {
    ASSERT_TRUE(Open());
    OpenMenu();
    Tap("MenuBurger/MenuPanel/Entries/QuitButton");
    EXPECT_FALSE(MenuShown());
    ASSERT_EQ(Popups.Requests.size(), 1u);
    const auto& request = *Popups.Requests[0];
    EXPECT_EQ(request.Title, "Quit");
    EXPECT_EQ(request.Message, "Quit the game?");
    ASSERT_TRUE(request.Buttons);
    ASSERT_EQ(request.Buttons->size(), 2u);
    // The order of the buttons is part of what is tested, No first and Yes second; the later tests
    // rely on it when they take index 1 to confirm.
    const auto& no = (*request.Buttons)[0];
    const auto& yes = (*request.Buttons)[1];
    EXPECT_EQ(no.Name, "No");
    EXPECT_FALSE(no.IsEmphasized);
    EXPECT_EQ(yes.Name, "Yes");
    EXPECT_TRUE(yes.IsEmphasized);
    // Resolved from the shell's container and not the scene's, so it can still be reached after
    // the dashboard has gone.
    auto& exit = Shell().Container.Resolve<Core::Systems::Device::ExitSystem>();
    // No may come without a callback, since declining needs no work beyond closing; Yes must have
    // one. No is answered first, because after Yes the exit flags would already be set.
    if (no.ClickCallback) no.ClickCallback();
    EXPECT_FALSE(exit.IsExiting());
    EXPECT_FALSE(Platform::Application::IsQuitting());
    ASSERT_TRUE(yes.ClickCallback);
    yes.ClickCallback();
    EXPECT_TRUE(exit.IsExiting());
    EXPECT_TRUE(Platform::Application::IsQuitting());
    // The quitting flag would otherwise stay up for the tests that follow in this process.
    ResumeAfterQuit();
}

TEST_F(DashboardBurgerTest, TheResetEntryIsHiddenOutsideEditorRuns) {
    ASSERT_TRUE(Open());
    // Before the first opening there is no panel, so the entry is not visible for that reason
    // alone; the check after OpenMenu is the one that sees the entry's own hidden state.
    EXPECT_FALSE(Visible("MenuBurger/MenuPanel/Entries/ResetButton"));
    OpenMenu();
    EXPECT_FALSE(Visible("MenuBurger/MenuPanel/Entries/ResetButton"));
}

TEST_F(DashboardBurgerTest, InAnEditorRunTheResetAsksThenResetsAndForgetsTheIntroVideo) {
    // Set before the world starts, so that the scene's services and the menu see an editor run
    // from the beginning.
    Platform::Application::SetEditor(true);
    ASSERT_TRUE(Start());
    // Stored as true first, so that the false expected later can come only from the reset.
    Settings.Set(AccountSettings::HasSeenIntroVideo, true, true);
    ASSERT_TRUE(Open());
    OpenMenu();
    ASSERT_TRUE(Visible("MenuBurger/MenuPanel/Entries/ResetButton"));
    Tap("MenuBurger/MenuPanel/Entries/ResetButton");
    EXPECT_FALSE(MenuShown());
    ASSERT_EQ(Popups.Requests.size(), 1u);
    // The tap alone must send nothing: the request waits for the callback behind Yes.
    EXPECT_EQ(Count("UserDevResetState"), 0u) << "nothing before the confirmation";
    const auto& yes = (*Popups.Requests[0]->Buttons)[1];
    ASSERT_TRUE(yes.ClickCallback);
    yes.ClickCallback();
    // The fallback is true, the opposite of what is expected, so a value that was merely missing
    // would fail this check.
    EXPECT_FALSE(Settings.GetBool(AccountSettings::HasSeenIntroVideo, true));
    ASSERT_TRUE(Loop.RunUntil([&] { return Count("UserDevResetState") == 1; }, 600));
    ASSERT_TRUE(Loop.RunUntil([&] { return Count("UserFindCurrent") > 0; }, 600)) << "the user is refreshed after it";
}

// Popups outlive the scene that asked for them. Both questions are raised, the dashboard is left,
// and only then are they answered: the reset must drop out, while the quit must still go through.
TEST_F(DashboardBurgerTest, ConfirmationsAnsweredAfterTheDashboardWasLeft_QuitStillQuitsAndTheResetDoesNothing) {
    Platform::Application::SetEditor(true);
    ASSERT_TRUE(Start());
    Settings.Set(AccountSettings::HasSeenIntroVideo, true, true);
    ASSERT_TRUE(Open());
    OpenMenu();
    Tap("MenuBurger/MenuPanel/Entries/ResetButton");
    // The tap on the reset entry closed the menu, so it is opened again to reach Quit. The
    // requests therefore stand in tap order: 0 is the reset, 1 is the quit.
    OpenMenu();
    Tap("MenuBurger/MenuPanel/Entries/QuitButton");
    ASSERT_EQ(Popups.Requests.size(), 2u);
    // A copy of the list, so the requests and their callbacks stay at hand whatever leaving does
    // to the original.
    const auto requests = Popups.Requests;
    ASSERT_TRUE(Leave());
    const auto& reset = (*requests[0]->Buttons)[1];
    ASSERT_TRUE(reset.ClickCallback);
    reset.ClickCallback();
    // Gives a request sent by mistake some frames to reach the server, as the count would be zero
    // at once in either case.
    Loop.StepFrames(30);
    EXPECT_EQ(Count("UserDevResetState"), 0u);
    // Here the fallback is false, so the check passes only if the stored true is still there.
    EXPECT_TRUE(Settings.GetBool(AccountSettings::HasSeenIntroVideo, false));
    const auto& quit = (*requests[1]->Buttons)[1];
    ASSERT_TRUE(quit.ClickCallback);
    quit.ClickCallback();
    EXPECT_TRUE(Shell().Container.Resolve<Core::Systems::Device::ExitSystem>().IsExiting());
    EXPECT_TRUE(Platform::Application::IsQuitting());
    ResumeAfterQuit();
}

TEST_F(DashboardBurgerTest, LogOutReachesTheSignInSceneWithBothSocketsClosed) {
    using Core::Systems::Network::ConnectionState;
    // The log-out needs a scene to arrive at, and a bare root object is enough for the navigation
    // to finish.
    Scenes().Register("Scenes/Auth/AuthScene.scene", [](Platform::SceneBuildContext& context) { context.CreateRoot("Auth"); });
    // The real sign-in service, finding the world's sockets, user and navigation.
    Platform::DiContainer signIn{&App};
    // Bound in a container of its own on top of the world's, and before the service that is given
    // this container is built.
    signIn.Bind<Core::Services::Network::WebSocketService>().FromInstance(Sockets());
    Core::Scenes::Main::Auth::Service::AuthNetServiceV2 auth(*Rewards.Net, Settings, signIn);
    App.Bind<Core::Services::Network::Auth::AuthNetServiceV2>().FromInstance(auth);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(ApiSocketOpen());
    auto game = Sockets().ConnectToGameAwaitable();
    ASSERT_TRUE(Loop.RunUntil([&] { return game.IsCompleted(); }, 3000));
    ASSERT_TRUE(game.Result());
    // Both connections are confirmed on the server's side first; without that, the zero counts at
    // the end would prove nothing.
    ASSERT_EQ(Server().ApiSocket().OpenCount(), 1u);
    ASSERT_EQ(Server().GameSocket().OpenCount(), 1u);
    ASSERT_TRUE(Open());

    OpenMenu();
    Tap("MenuBurger/MenuPanel/Entries/LogOutButton");
    // The name alone could change while the transition is still running, so the wait also asks for
    // an idle navigation.
    ASSERT_TRUE(Loop.RunUntil([&] { return Shell().Nav().CurrentSceneName() == "AuthScene" && !Shell().Nav().IsBusy(); }, 600));
    EXPECT_EQ(Sockets().Api().CurrentState(), ConnectionState::Disconnected);
    EXPECT_EQ(Sockets().Game().CurrentState(), ConnectionState::Disconnected);
    // The client's state is already Disconnected at this point, but the server may learn of it
    // some steps later, so its counts are waited for.
    EXPECT_TRUE(Loop.RunUntil(
        [&] { return Server().ApiSocket().OpenCount() == 0 && Server().GameSocket().OpenCount() == 0; }, 600))
        << "the stand-in still holds " << Server().ApiSocket().OpenCount() << " API and " << Server().GameSocket().OpenCount()
        << " game sockets";
    EXPECT_EQ(Scene(), nullptr) << "the home screen went with the log-out";
}

TEST_F(DashboardBurgerTest, ProfileSettingsAndFeedbackOpenTheirOverlaysAndClose) {
    // Real services over the world's navigation, bound before Open so that the menu's entries find
    // them.
    Core::Scenes::Transition::Profile::Service::NewProfileService profile(Shell().Nav(), Users());
    Core::Services::Settings::SettingsService settings(Shell().Nav());
    App.Bind<Core::Scenes::Transition::Profile::Service::NewProfileService>().FromInstance(profile);
    App.Bind<Core::Services::Settings::SettingsService>().FromInstance(settings);
    struct Case {
        const char* entry;
        const char* scene;
    };
    const Case cases[] = {{"ProfileButton", "NewProfileScene"}, {"SettingsButton", "SettingsScene"}, {"FeedbackButton", "BugReportScene"}};
    for (const Case& c : cases) {
        const std::string name = c.scene;
        // Scenes the world has registered already are left alone. The builder takes the name by
        // value, because it is called long after this round's string has gone; for SettingsScene
        // the root becomes SettingsSceneRoot.
        if (!Scenes().IsRegistered(name))
            Scenes().Register("Scenes/" + name + ".scene", [name](Platform::SceneBuildContext& context) { context.CreateRoot(name + "Root"); });
    }
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Users().CurrentUserRx().Value()) << "the profile opens only for a connected player";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        OpenMenu();
        ASSERT_TRUE(MenuShown());
        Tap(std::string("MenuBurger/MenuPanel/Entries/") + c.entry);
        EXPECT_FALSE(MenuShown());
        ASSERT_TRUE(Loop.RunUntil([&] { return Scenes().GetSceneByName(c.scene) != nullptr && !Shell().Nav().IsBusy(); }, 600));
        EXPECT_NE(Scene(), nullptr) << "an overlay over the home screen";
        // The overlay is taken away and the removal awaited before the next round, which needs the
        // burger button again.
        auto removal = Shell().Nav().RemoveTransitionSceneAsync(c.scene);
        ASSERT_TRUE(Loop.RunUntil([&] { return removal.IsCompleted(); }, 600));
    }
    // Looked at after the loop, so the state left by the profile entry has outlasted the two
    // overlays that followed.
    EXPECT_TRUE(profile.IsOwnProfile);
    EXPECT_EQ(profile.UserUuid, Users().CurrentUserRx().Value()->Uuid);
    EXPECT_FALSE(profile.Bundle);
    // Still true although the overlay is gone, because the scene was removed through the
    // navigation and not through this service.
    EXPECT_TRUE(settings.IsOpened());
}

TEST_F(DashboardBurgerTest, PortalOpensThePortalsRootPageAndCloses) {
    RecordingWebView web(Shell().Nav(), Popups, App);
    App.Bind<Core::Services::WebView::WebViewService>().FromInstance(web);
    ASSERT_TRUE(Open());
    OpenMenu();
    Tap("MenuBurger/MenuPanel/Entries/PortalButton");
    EXPECT_FALSE(MenuShown());
    // Comparing the whole list checks the address and also that the page was asked for exactly
    // once.
    EXPECT_EQ(web.Opened, std::vector<std::string>{Core::Utils::URLUtils::PORTAL()});
    EXPECT_EQ(web.Parameters, 0u);
}

}  // namespace
}  // namespace VMR::Tests
