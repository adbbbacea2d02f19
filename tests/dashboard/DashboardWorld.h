/*
 * Builds the world in which the home screen tests run: the real dashboard scene and navigation, a
 * loopback server answering from a fixture, and recording doubles for videos, popups and duels.
 * The constructor binds the services into App and registers the scene. Start prepares texts and
 * settings once, Open pushes the scene and Leave unloads it, while the services live on between
 * openings. AnswerInformation must come before the Open or Refetch that is to see it. The
 * accessors for the manager, service and view reach into the current scene and need it to be open.
 */
#pragma once

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "account/ClaimableService.h"
#include "account/PromoService.h"
#include "account/UserService.h"
#include "assets/CardExtrasWorld.h"
#include "cards/DeckNetService.h"
#include "cards/NetCardService.h"
#include "cards/rewards/RewardDisplayService.h"
#include "dashboard/DashboardService.h"
#include "dashboard/DashboardV2Manager.h"
#include "dashboard/DashboardV2Scene.h"
#include "dashboard/DashboardV2UIController.h"
#include "duel/client/DuelBootstrapService.h"
#include "matchmaking/DeckSelectionService.h"
#include "missions/daily/MissionServicesWorld.h"
#include "net/SystemInfoService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/io/FileBytes.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/back/BackService.h"
#include "shell/persistance/PersistanceService.h"
#include "support/CanvasQuery.h"
#include "support/SceneSteps.h"
#include "support/TestPaths.h"
#include "systems/persistance/PersistanceSystem.h"
#include "systems/video/system/VideosSystem.h"

namespace VMR::Tests::DashboardTesting {

using Core::Scenes::Main::Dashboard::DashboardService;
using Core::Scenes::Main::Dashboard::DashboardV2Manager;
using Core::Scenes::Main::Dashboard::GamemodeType;
using UIController = Core::Scenes::Main::Dashboard::UI::DashboardV2UIController;

// Members of a JSON object without its braces, ready to be joined to another object's. The tests
// compare labels with these texts, so rewording one changes their expectations; {0} and {1} are
// filled in by the code that shows the text.
inline const std::string DASHBOARD_TEXTS = R"(
    "game-mode-selection/ranked": "Ranked", "game-mode-selection/custom": "Custom", "game-mode-selection/raid": "Raid",
    "game-mode-selection/adventure": "Adventure", "event/harvest-moon/name": "Harvest moon", "event/event-s4-2/name": "Season four",
    "collection/blast-menu/level": "Level {0}", "dashboard/experience/tooltip/1": "{0} of {1} points",
    "dashboard/experience/tooltip/2": "Win duels to level up", "common/cancel": "Cancel", "common/retry": "Retry",
    "common/redirection/leaderboard": "Leaderboard", "dashboard/leaderboard/champion-rank-up/title": "Champion",
    "dashboard/leaderboard/champion-rank-up/description": "You reached the top", "dashboard/fetch-failed/title": "No connection",
    "dashboard/fetch-failed/description": "The home screen could not load", "common/continue": "Continue", "common/confirm": "Confirm",
    "common/back": "Back", "common/close": "Close", "dashboard/welcome/page-1/title": "First page",
    "dashboard/leaderboard/unranked": "Unranked", "dashboard/leaderboard/bronze": "Bronze", "dashboard/leaderboard/gold": "Gold",
    "dashboard/leaderboard/champion": "Champion", "dashboard/leaderboard/x-points": "{0} points", "dashboard/leaderboard/top-x": "Top {0}",
    "dashboard/leaderboard/reward/bonus-multiplier": "Bonus multiplier", "common/card-rarity": "{0} card",
    "cards-template/rarity/common": "Common", "game-mode-selection/ranked/description": "Climb the ladder",
    "event/harvest-moon/deck-selection/description": "Pick a deck for the harvest",
    "common/yes": "Yes", "common/no": "No", "dashboard/quit": "Quit", "dashboard/quit-message": "Quit the game?",
    "dashboard/reset": "Reset account", "dashboard/reset-message": "Reset this player?",
    "event/harvest-moon/information/top-section": "The harvest is in", "event/harvest-moon/information/middle-section": "Win event duels",
    "dashboard/event/open": "Event", "dashboard/event/shop": "Event shop", "dashboard/incubator/collect": "Collect")";

// Joins two sets of texts by cutting the last character of the first and closing the object again
// after the second: {"a":"b"} becomes {"a":"b", ... }. It relies on WorldTexts ending exactly in
// its closing brace and holding at least one entry, or the result would not be valid JSON.
inline std::string DashboardTexts() {
    std::string texts = MissionServicesTesting::WorldTexts();
    texts.pop_back();
    return texts + "," + DASHBOARD_TEXTS + "}";
}

// Leaves the shell's empty home screen out, so the real one can be registered under its name; listed
// before the worlds that build the shell.
struct RealDashboardShell {
    // ShellScenes is static and read while the shell is built, so it has to be changed by a base
    // class that is constructed earlier; a member or the derived constructor's body would be too
    // late.
    RealDashboardShell() { CardExtrasWorld::ShellScenes = {"InitScene"}; }
    // Puts the list back for tests that use the shell's empty home screen. As the first base it is
    // destroyed last, after the shell is gone.
    ~RealDashboardShell() { CardExtrasWorld::ShellScenes = {"InitScene", "DashboardV2Scene"}; }
};

// Prepares at once and plays until the test stops it.
class ScriptedVideos final : public Core::Systems::Video::VideosSystem {
public:
    using VideosSystem::Bind;
    using VideosSystem::Play;
    // Overriding one Bind and one Play hides the base's other overloads of those names; the using
    // lines above keep them callable.
    explicit ScriptedVideos(Core::Systems::Video::Files::VideoMaterialsLibrary& library) : VideosSystem(library) {}
    // Finishes without suspending and reports success for any key, so a video flow in a test never
    // waits for a download.
    Platform::Task<bool> PrepareAsync(std::string videoKey, bool, float, float, bool, bool, bool, bool,
                                      Core::Systems::Video::VideoDownloadProgress, Platform::CancellationToken) override {
        Prepared.push_back(videoKey);
        co_return true;
    }
    // One key is held at a time: playing a second video makes the first one read as stopped.
    bool IsPlaying(std::string_view videoKey) const override { return Playing == videoKey; }
    void Play(std::string_view videoKey) override { Playing = std::string(videoKey); }
    // Notes the key and leaves the image untouched, so tests check which video was bound and not
    // what it looks like.
    void Bind(std::string_view videoKey, Platform::RawImage*, Core::Systems::Video::VideoBindParams, Platform::AspectRatioFitter*) override {
        Bound.push_back(std::string(videoKey));
    }
    std::vector<std::string> Prepared;
    std::vector<std::string> Bound;
    // Written by Play and cleared by a test to let the video end.
    std::string Playing;
};

// Keeps every request; shows it unless told to drop it, as while another popup is up.
class KeptPopups final : public Core::Scenes::Context::Popup::PopupService {
public:
    // Listens to its own show event, taking the place of the popup scene. IsShown is what the
    // sender can read back, so it is set on the request itself. A dropped request is recorded like
    // a shown one.
    KeptPopups() {
        _sub = ShowEvent().Subscribe([this](const Request& request) {
            request->IsShown = !Drop;
            Requests.push_back(request);
        });
    }
    // The subscription captures this, so it is ended before the members it writes to are
    // destroyed.
    ~KeptPopups() override { _sub.Dispose(); }
    bool Drop = false;
    std::vector<Request> Requests;

private:
    Platform::Disposable _sub;
};

// Records which duel flow the home screen starts; none of them runs.
class RecordingDuels final : public Core::Services::Duel::DuelBootstrapService {
public:
    // Each flow notes its name and ends at once with false, so the home screen carries on as if no
    // duel had begun. The flag is the only difference between the ranked and the event queue.
    Platform::Task<bool> JoinQueueAwaitable(bool isRanked) override {
        Calls.push_back(isRanked ? "ranked queue" : "event queue");
        co_return false;
    }
    Platform::Task<bool> StartAIDuelAwaitable() override {
        Calls.push_back("ai duel");
        co_return false;
    }
    Platform::Task<bool> StartLobbyAwaitable() override {
        Calls.push_back("lobby");
        co_return false;
    }
    // Notes the check first, then waits while HoldResume is set. Resumes is read after the wait,
    // so a test can hold the check, look at the screen in the meantime, and choose the answer
    // before letting go.
    Platform::Task<bool> StartReconnectionDuelAwaitable(bool) override {
        Calls.push_back("resume duel");
        // Named: the predicate must outlive the suspension.
        auto released = Platform::WaitUntil([this] { return !HoldResume; });
        co_await released;
        co_return Resumes;
    }
    // Not recorded in Calls, unlike the duel check: it finds no lobby.
    Platform::Task<bool> StartReconnectionLobbyAwaitable(bool) override { co_return false; }
    Platform::Task<> LeaveQueueAwaitable() override { co_return; }
    void LeaveLobby(bool) override {}
    void Quit() override {}
    void Clear() override {}
    std::vector<std::string> Calls;
    // What the check for a running duel finds, and whether it waits until told to answer.
    bool Resumes = false;
    bool HoldResume = false;
};

// The remembered deck without the account settings behind it.
class RememberedDeck final : public Core::Services::Matchmaking::DeckSelectionService {
public:
    RememberedDeck() : DeckSelectionService() {}
};

// The real home screen pushed over the splash by the real navigation, on the stand-in's dashboard
// information over loopback, with the mission world's services and doubles for video and popups.
class DashboardWorld : public RealDashboardShell,
                       public MissionServicesTesting::MissionServicesWorld,
                       private SceneScreen,
                       public CanvasQuery {
protected:
    // The base order carries meaning: the shell's scene list is changed first, the worlds are
    // built on it next. CanvasQuery gets a lambda and not a scene because none is loaded yet and
    // later ones replace each other. The added texts are written to the temporary folder before
    // the body runs, so they are in place when App starts.
    DashboardWorld()
        : SceneScreen(1920, 1080),
          CanvasQuery([this] { return Scene(); }, std::string(Core::Scenes::Main::Dashboard::DashboardV2Scene::CANVAS)),
          _systemInfo(*Rewards.Net), _dashboardTexts(Rewards.Cards.Temp.Path(), DashboardTexts()) {
        using namespace Core::Services;
        App.Bind<Localization::LocalizationService>().FromInstance(Rewards.Cards.Localization);
        App.Bind<Core::Scenes::Transition::Loading::LoadingService>().FromInstance(Loading);
        // The same user service is also bound under the interface, so both lookups reach one
        // account.
        App.Bind<User::UserService>().FromInstance(Users()).AlsoAs<VMR::Core::Services::User::ISignedInAccount>();
        App.BindInterfacesAndSelfTo<Layout::LayoutService>();
        App.Bind<SystemInfo::SystemInfoService>().FromInstance(_systemInfo);
        App.Bind<Persistance::PersistanceService>().FromInstance(Settings);
        App.Bind<Claimable::ClaimableService>().FromInstance(Claims);
        App.Bind<Core::Systems::Network::NetworkSystem>().FromInstance(*Rewards.Net);
        App.Bind<Event::HappeningEventService>().FromInstance(Events);
        App.Bind<Core::Scenes::Transition::Success::Logic::SuccessService>().FromInstance(Success);
        App.Bind<Core::Scenes::Context::Popup::PopupService>().FromInstance(Popups);
        App.Bind<Core::Systems::Video::VideosSystem>().FromInstance(Videos);
        App.Bind<Promo::PromoService>().FromInstance(Promo);
        App.Bind<Cards::RewardDisplayService>().FromInstance(*Rewards.Service);
        App.Bind<Cards::DisplayCardsService>().FromInstance(Rewards.Painter);
        App.Bind<Duel::DuelBootstrapService>().FromInstance(Duels);
        App.Bind<Cards::DeckNetService>().FromInstance(DeckNet);
        App.Bind<Cards::NetCardService>().FromInstance(*Rewards.Cards.Cards);
        App.Bind<Matchmaking::DeckSelectionService>().FromInstance(Decks).AlsoAs<Core::Services::Duel::IDuelDeckPicker>();
        App.Bind<Navigation::Back::BackService>().FromInstance(Back);
        App.Bind<Core::Scenes::Transition::InfoReward::UI::InfoRewardService>().FromInstance(InfoReward);
        App.Bind<Core::Scenes::Transition::NewReward::Service::NewRewardService>().FromInstance(Service());
        App.Bind<MissionsNetService>().FromInstance(Missions);
        App.Bind<NewMissionService>().FromInstance(Mapper);
        // Comes after the last binding, so that what App builds on start can find the services
        // above.
        App.Start();
        Claims.Initialize();
        Core::Scenes::Main::Dashboard::DashboardV2Scene::Register(Scenes());
        // Scenes are to resolve from App, which holds the bindings above, and not just from the
        // shell's container that App is built on.
        Scenes().SetApplicationContainer(&App);
    }
    // The scene is closed first, while the services its objects use still work; the services that
    // were initialised here are disposed after it.
    ~DashboardWorld() override {
        CloseScenes(App, {Core::Scenes::Main::Dashboard::DashboardV2Scene::NAME});
        Settings.Dispose();
        Claims.Dispose();
        Events.Dispose();
        _systemInfo.Dispose();
    }

    Core::Services::User::UserService& Users() { return _services.Resolve<Core::Services::User::UserService>(); }
    // Null while the home screen is not loaded, which Open and Leave use as their sign of arrival
    // and departure.
    Platform::Scene* Scene() { return Scenes().GetSceneByName(std::string(Core::Scenes::Main::Dashboard::DashboardV2Scene::NAME)); }

    // Read from disk on each call, so changes made to a parsed copy do not reach the next test
    // step.
    static std::string FixtureInformation() {
        return ::VMR::Platform::ReadFileText(SourceDir() + "/standin/fixtures/api/graphql/UserGetDashboardInformation.json");
    }
    // What the stand-in answers from now on: its fixture with these members replaced.
    void AnswerInformation(const std::string& members) {
        auto document = boost::json::parse(FixtureInformation());
        auto& info = document.as_object()["data"].as_object()["userGetDashboardInformation"].as_object();
        const boost::json::value replaced = boost::json::parse("{" + members + "}");
        // Replaces at the top level of the information only. An object given here takes the place
        // of the fixture's whole object, so "userFindCurrent" has to be passed complete, and a
        // null is sent as null.
        for (const auto& [key, value] : replaced.as_object()) info[key] = value;
        Server().Api().Answer("UserGetDashboardInformation", boost::json::serialize(document));
    }
    // The next fetch through the real service, answered and handled.
    bool Refetch() {
        // The count tells the new request from earlier ones. It rises when the request is made,
        // not when its answer has been used, so the ten frames after the wait let the answer reach
        // the screen. False means that no request came within the limit.
        const size_t before = Count("UserGetDashboardInformation");
        Dashboard().FetchDashboard();
        if (!Loop.RunUntil([&] { return Count("UserGetDashboardInformation") > before; }, 600)) return false;
        Loop.StepFrames(10);
        return true;
    }

    // Texts and system infos ready, then the home screen pushed and its carousel built (or given up on).
    bool Start() {
        // Settings and system infos outlive the scene, so a second Open goes straight to the push.
        if (_started) return true;
        if (!Ready()) return false;
        // Set before the two Initialize calls, as the data folder has to be known by the time
        // files are read from it.
        Platform::Application::SetReadOnlyDataPath(SourceDir() + "/data");
        _systemInfo.Initialize();
        Settings.Initialize();
        _started = true;
        if (!Loop.RunUntil([&] { return _systemInfo.IsReady() && Settings.DeviceSettingsReady(); }, 600)) return false;
        // The account's own settings, as after a sign-in.
        auto account = Rewards.Cards.Extras->Store.ReadAccountSettingsAsync("5d9c2f4a-1b7e-4c3a-a8f0-2e6b9d1c7a45", {});
        if (!Loop.RunUntil([&] { return account.IsCompleted(); }, 100)) return false;
        // Marks the welcome popup, the event and the patch notes as seen. The patch notes are
        // stored under the running application's version, so the mark still fits when that version
        // changes.
        if (PopupsSeen) {
            using Account = Core::Services::Persistance::PersistanceService::AccountSettings;
            Settings.Set(Account::LastPopupViewed, std::string("WelcomePopup"), true);
            Settings.Set(Account::LastEventViewed, std::string("EVENT_S4_2"), true);
            Settings.Set(Account::LastPatchNotesViewed, Platform::Application::Version(), true);
        }
        return true;
    }
    // Returns false as soon as a step misses its limit, so tests wrap it in ASSERT_TRUE. With
    // waitForCarousel false it returns once the scene is there and the navigation idle, which lets
    // a test look at the screen while it is still loading.
    bool Open(bool waitForCarousel = true) {
        if (!Start()) return false;
        Shell().Nav().Push(std::string(Core::Scenes::Main::Dashboard::DashboardV2Scene::NAME), {}, false, false);
        if (!Loop.RunUntil([&] { return Scene() != nullptr && !Shell().Nav().IsBusy(); }, 120)) return false;
        if (!waitForCarousel) return true;
        // Game modes alone are not enough: the loading screen must be gone as well before the
        // canvas can be judged or tapped.
        return Loop.RunUntil([&] { return !Manager().Gamemodes().empty() && !Loading.Shown; }, 1200);
    }
    // Back to the splash as a main-scene change would: the home screen is unloaded and its root disposed.
    bool Leave() {
        // Waits for both the unload and the navigation to finish, so the next Open does not push
        // into a change still under way. Pointers and references into the old scene are invalid
        // afterwards.
        Shell().Nav().Replace("InitScene", {}, false, false);
        return Loop.RunUntil([&] { return Scene() == nullptr && !Shell().Nav().IsBusy(); }, 120);
    }
    // Each opening has its own container, so the manager and the dashboard service are resolved
    // anew on every call.
    Platform::DiContainer& SceneContainer() { return *Scene()->Container(); }
    DashboardV2Manager& Manager() { return SceneContainer().Resolve<DashboardV2Manager>(); }
    DashboardService& Dashboard() { return SceneContainer().Resolve<DashboardService>(); }
    UIController& View() { return *Find("")->GetComponent<UIController>(); }

    // Shown stays the reward journal's name; the canvas's check reads as Visible.
    using MissionServicesTesting::MissionServicesWorld::Shown;
    // Named in full because the using declaration above makes plain Shown mean the mission world's
    // function.
    bool Visible(const std::string& path) { return CanvasQuery::Shown(path); }
    void Tap(const std::string& path) { TapCentre(Loop, Get(path)); }
    void PressBack() { PressEscape(Loop, Back); }
    // The game modes by name, in the manager's order, so a test can compare the whole carousel
    // with a list of strings.
    std::vector<std::string> Entries() {
        std::vector<std::string> names;
        for (GamemodeType mode : Manager().Gamemodes()) names.emplace_back(Core::Utils::Json::EnumToName(mode));
        return names;
    }

    // An account that has seen the one-time popups, so they leave the home screen free.
    bool PopupsSeen = true;
    // Members are built in the order written here. App has to precede Settings, which takes it,
    // and VideoMaterials has to precede Videos, which keeps to the library it is given.
    Platform::DiContainer App{&Shell().Container};
    Core::Services::Claimable::ClaimableService Claims;
    HappeningEventService Events{EventNet};
    Core::Systems::Video::Files::VideoMaterialsLibrary VideoMaterials;
    ScriptedVideos Videos{VideoMaterials};
    KeptPopups Popups;
    RecordingDuels Duels;
    Core::Services::Cards::DeckNetService DeckNet{*Rewards.Net};
    RememberedDeck Decks;
    Core::Services::Navigation::Back::BackService Back;
    // Public to the tests so that they can put a pack in directly, without a message over the
    // socket.
    Core::Services::Promo::PromoService Promo{Sockets(), Rewards.Cards.Catalogs};
    Core::Services::Persistance::PersistanceService Settings{Rewards.Cards.Extras->Store, Rewards.Cards.Extras->Credentials, App};

private:
    Core::Services::SystemInfo::SystemInfoService _systemInfo;
    WrittenTexts _dashboardTexts;
    bool _started = false;
};

}  // namespace VMR::Tests::DashboardTesting
