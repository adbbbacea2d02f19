#include "DashboardWorld.h"

#include "account/WebSocketService.h"
#include "account/auth/AuthNetServiceV2.h"
#include "dashboard/DashboardNetService.h"
#include "dashboard/MenuBurgerManager.h"
#include "dashboard/MenuBurgerUIController.h"
#include "systems/device/ExitSystem.h"

namespace VMR::Tests {
namespace {

using namespace DashboardTesting;
using Core::Scenes::Main::Dashboard::MenuBurgerManager;
using Core::Scenes::Main::Dashboard::UI::MenuBurgerUIController;
using AccountSettings = Core::Services::Persistance::PersistanceService::AccountSettings;

const std::string SYSTEM_INFO = R"({"data":{"systemGetInfo":{"dashboardFeaturedVideoIans":[],"unavailableAnimLv2Ians":[],
    "unavailableAnimLv3Ians":[],"serverTime":"2026-01-01T00:00:00Z","rankedEnabled":RANKED}}})";

// The system information the test asks the question without.
class NoSystemInfo final : public Core::Services::SystemInfo::SystemInfoService {
public:
    using SystemInfoService::SystemInfoService;
    const Core::Services::SystemInfo::SystemInfos* GetSystemInfos() const override { return nullptr; }
};

class DashboardBurgerTest : public DashboardWorld {
protected:
    ~DashboardBurgerTest() override { Platform::Application::SetEditor(false); }

    MenuBurgerUIController& Menu() { return SceneContainer().Resolve<MenuBurgerUIController>(); }
    Platform::Button& Entry(const std::string& name) { return *Get("MenuBurger/MenuPanel/Entries/" + name).GetComponent<Platform::Button>(); }
    bool MenuShown() { return Visible("MenuBurger/MenuPanel"); }
    void OpenMenu() {
        Tap("BurgerButton");
        Loop.Step();
    }
    void PressBack() {
        Platform::Input::PressKey(Platform::KeyCode::Escape);
        Loop.Step();
        Back.Tick();
        Platform::Input::ReleaseKey(Platform::KeyCode::Escape);
        Loop.Step();
        Back.Tick();
    }
    void AnswerRanked(bool ranked) {
        std::string text = SYSTEM_INFO;
        text.replace(text.find("RANKED"), 6, ranked ? "true" : "false");
        Server().Api().Answer("SystemGetInfo", text);
    }
};

TEST_F(DashboardBurgerTest, RankedPlayDisabledLeavesTheLeaderboardEntryOffAndPerksOn) {
    AnswerRanked(false);
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Entry("LeaderboardButton").IsInteractable());
    EXPECT_TRUE(Entry("PerksButton").IsInteractable());
}

TEST_F(DashboardBurgerTest, WithoutSystemInformationTheEntriesKeepTheirSceneState) {
    ASSERT_TRUE(Open());
    Entry("LeaderboardButton").SetInteractable(false);
    Entry("PerksButton").SetInteractable(false);
    NoSystemInfo none(*Rewards.Net);
    auto& container = SceneContainer();
    MenuBurgerManager manager(Menu(), Shell().Nav(), Popups, Rewards.Cards.Localization, Users(),
                              container.Resolve<Core::Scenes::Main::Dashboard::DashboardNetService>(), Settings, none, Back,
                              Dashboard(), container);
    manager.Initialize();
    EXPECT_FALSE(Entry("LeaderboardButton").IsInteractable());
    EXPECT_FALSE(Entry("PerksButton").IsInteractable());
    manager.Dispose();
}

TEST_F(DashboardBurgerTest, TheBackKeyClosesOnlyThePanel) {
    ASSERT_TRUE(Open());
    const size_t registrations = Back.SubscriptionCount();
    OpenMenu();
    ASSERT_TRUE(MenuShown());
    EXPECT_EQ(Back.SubscriptionCount(), registrations + 1);
    const std::string scene = Shell().Nav().CurrentSceneName();
    PressBack();
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(Shell().Nav().CurrentSceneName(), scene);
    EXPECT_TRUE(Popups.Requests.empty());
    EXPECT_EQ(Back.SubscriptionCount(), registrations) << "the menu's registration went with the close";
}

TEST_F(DashboardBurgerTest, NewsAsksForThePopupsOnceAndCloses) {
    ASSERT_TRUE(Open());
    std::vector<Core::Scenes::Main::Dashboard::DashboardShowEvent> asked;
    auto sub = Dashboard().ShowEvent().Subscribe([&](const auto& evt) { asked.push_back(evt); });
    OpenMenu();
    Tap("MenuBurger/MenuPanel/Entries/NewsButton");
    sub.Dispose();
    ASSERT_GE(asked.size(), 1u);
    EXPECT_EQ(asked.front(), Core::Scenes::Main::Dashboard::DashboardShowEvent::News);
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
    const auto& no = (*request.Buttons)[0];
    const auto& yes = (*request.Buttons)[1];
    EXPECT_EQ(no.Name, "No");
    EXPECT_FALSE(no.IsEmphasized);
    EXPECT_EQ(yes.Name, "Yes");
    EXPECT_TRUE(yes.IsEmphasized);
    auto& exit = Shell().Container.Resolve<Core::Systems::Device::ExitSystem>();
    if (no.ClickCallback) no.ClickCallback();
    EXPECT_FALSE(exit.IsExiting());
    EXPECT_FALSE(Platform::Application::IsQuitting());
    ASSERT_TRUE(yes.ClickCallback);
    yes.ClickCallback();
    EXPECT_TRUE(exit.IsExiting());
    EXPECT_TRUE(Platform::Application::IsQuitting());
    // The rest of the process runs on: the application's state as the world set it.
    const std::string readOnly = Platform::Application::ReadOnlyDataPath();
    const std::string persistent = Platform::Application::PersistentDataPath();
    Platform::Application::Reset();
    Platform::Application::SetReadOnlyDataPath(readOnly);
    Platform::Application::SetPersistentDataPath(persistent);
}

TEST_F(DashboardBurgerTest, TheResetEntryIsHiddenOutsideEditorRuns) {
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Visible("MenuBurger/MenuPanel/Entries/ResetButton"));
    OpenMenu();
    EXPECT_FALSE(Visible("MenuBurger/MenuPanel/Entries/ResetButton"));
}

TEST_F(DashboardBurgerTest, InAnEditorRunTheResetAsksThenResetsAndForgetsTheIntroVideo) {
    Platform::Application::SetEditor(true);
    ASSERT_TRUE(Start());
    Settings.Set(AccountSettings::HasSeenIntroVideo, true, true);
    ASSERT_TRUE(Open());
    OpenMenu();
    ASSERT_TRUE(Visible("MenuBurger/MenuPanel/Entries/ResetButton"));
    Tap("MenuBurger/MenuPanel/Entries/ResetButton");
    EXPECT_FALSE(MenuShown());
    ASSERT_EQ(Popups.Requests.size(), 1u);
    EXPECT_EQ(Count("UserDevResetState"), 0u) << "nothing before the confirmation";
    const auto& yes = (*Popups.Requests[0]->Buttons)[1];
    ASSERT_TRUE(yes.ClickCallback);
    yes.ClickCallback();
    EXPECT_FALSE(Settings.GetBool(AccountSettings::HasSeenIntroVideo, true));
    ASSERT_TRUE(Loop.RunUntil([&] { return Count("UserDevResetState") == 1; }, 600));
    ASSERT_TRUE(Loop.RunUntil([&] { return Count("UserFindCurrent") > 0; }, 600)) << "the user is refreshed after it";
}

TEST_F(DashboardBurgerTest, LogOutReachesTheSignInSceneWithBothSocketsClosed) {
    using Core::Systems::Network::ConnectionState;
    Scenes().Register("Scenes/Auth/AuthScene.scene", [](Platform::SceneBuildContext& context) { context.CreateRoot("Auth"); });
    // The real sign-in service, finding the world's sockets, user and navigation.
    Platform::DiContainer signIn{&App};
    signIn.Bind<Core::Services::Network::WebSocketService>().FromInstance(Sockets());
    Core::Scenes::Main::Auth::Service::AuthNetServiceV2 auth(*Rewards.Net, Settings, signIn);
    App.Bind<Core::Services::Network::Auth::AuthNetServiceV2>().FromInstance(auth);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(ApiSocketOpen());
    auto game = Sockets().ConnectToGameAwaitable();
    ASSERT_TRUE(Loop.RunUntil([&] { return game.IsCompleted(); }, 3000));
    ASSERT_TRUE(game.Result());
    ASSERT_EQ(Server().ApiSocket().OpenCount(), 1u);
    ASSERT_EQ(Server().GameSocket().OpenCount(), 1u);
    ASSERT_TRUE(Open());

    OpenMenu();
    Tap("MenuBurger/MenuPanel/Entries/LogOutButton");
    ASSERT_TRUE(Loop.RunUntil([&] { return Shell().Nav().CurrentSceneName() == "AuthScene" && !Shell().Nav().IsBusy(); }, 600));
    EXPECT_EQ(Sockets().Api().CurrentState(), ConnectionState::Disconnected);
    EXPECT_EQ(Sockets().Game().CurrentState(), ConnectionState::Disconnected);
    EXPECT_TRUE(Loop.RunUntil(
        [&] { return Server().ApiSocket().OpenCount() == 0 && Server().GameSocket().OpenCount() == 0; }, 600))
        << "the stand-in still holds " << Server().ApiSocket().OpenCount() << " API and " << Server().GameSocket().OpenCount()
        << " game sockets";
    EXPECT_EQ(Scene(), nullptr) << "the home screen went with the log-out";
}

}  // namespace
}  // namespace VMR::Tests
