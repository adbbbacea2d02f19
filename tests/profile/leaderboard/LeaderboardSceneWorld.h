/*
 * Opens the leaderboard scene for tests against canned server answers. Free helpers turn plain
 * user values into JSON, and the fixture's constructor binds the missions world's network, assets
 * and localization together with rank, profile and clock services into one container. It finishes
 * by giving default answers, so a test replaces the ones it cares about, calls Open, and then
 * reads the canvas through the query helpers. Times in the answers are written from the same Clock
 * the scene is given, at the moment the answer is set.
 */
#pragma once

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "account/UserNetService.h"
#include "duel/client/DuelStatusService.h"
#include "missions/daily/MissionServicesWorld.h"
#include "overlays/layout/LayoutService.h"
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
#include "profile/NewProfileNetService.h"
#include "profile/NewProfileService.h"
#include "profile/leaderboard/LeaderboardManager.h"
#include "profile/leaderboard/LeaderboardScene.h"
#include "profile/leaderboard/RankBackgroundLibrary.h"
#include "profile/leaderboard/RankColorLibrary.h"
#include "profile/leaderboard/ui/LeaderboardUIController.h"
#include "profile/rank/RankIconLibrary.h"
#include "profile/rank/RankService.h"
#include "shell/ShellDoubles.h"
#include "shell/session/UserModel.h"
#include "support/CanvasQuery.h"
#include "support/SceneSteps.h"
#include "support/TestPaths.h"
#include "support/WrittenTexts.h"
#include "ui/camera/CameraBindingService.h"
#include "utils/DateTime.h"
#include "utils/json/Json.h"

namespace VMR::Tests::LeaderboardSceneTesting {

// Extends the missions texts by string surgery instead of parsing. WorldTexts must therefore be a
// JSON object with at least one entry, and its closing brace must be the very last character.
inline std::string LeaderboardTexts() {
    std::string texts = MissionServicesTesting::WorldTexts();
    // Drops that closing brace. The appended block starts with a comma to continue the object and
    // ends with a new brace, so {"a": "b"} becomes {"a": "b", ... }.
    texts.pop_back();
    return texts + R"(, "dashboard/leaderboard/unranked": "Unranked", "dashboard/leaderboard/bronze": "Bronze",
        "dashboard/leaderboard/silver": "Silver", "dashboard/leaderboard/platinum": "Platinum",
        "dashboard/leaderboard/diamond": "Diamond", "dashboard/leaderboard/champion": "Champion",
        "common/continue": "Continue", "common/confirm": "Confirm", "common/back": "Back",
        "common/card-rarity": "{0} card", "cards-template/rarity/rare": "Rare")" "}";
}

// Makes one sprite for each entry of the RankName table and names it after the entry, so a GOLD
// entry gives "icon-GOLD" and a test can tell from the sprite's name which tier was picked.
inline Core::Services::Rank::RankIconLibrary TierIcons() {
    std::vector<Core::Services::Rank::RankSprite> sprites;
    for (const auto& entry : Core::Utils::Json::Detail::EnumTableOf<Core::Services::Rank::RankName>.Names)
        sprites.push_back({std::make_shared<Platform::Sprite>("icon-" + std::string(entry.Name), nullptr, Platform::Rect(0, 0, 1, 1)), entry.Value});
    return Core::Services::Rank::RankIconLibrary(std::move(sprites));
}

// One user of a leaderboard answer.
struct BoardUser {
    // UserJson also derives the user's ids from the place, so two users with the same place in an
    // answer are the same player by id.
    int Place = 1;
    std::string Name;
    // Goes into the JSON as the rank's name and is not checked here, so it has to be spelled as
    // the server spells it.
    std::string Rank = "CHAMPION";
    int Points = 2800;
    std::string Avatar = "AVATAR_DEFAULT";
    std::string Frame = "FRAME_DEFAULT";
    // Names only; UserJson gives each of them level 2.
    std::vector<std::string> Blasts;
    int Level = 10;
};

// Pastes the strings between quotes without escaping, so names, ranks and ids must hold no quotes
// or backslashes. Place 3 gives rankNumber 3, userUuid "uuid-3" and profileId "p3". The duel
// counts are fixed at 3 won, 1 drawn and 2 lost.
inline std::string UserJson(const BoardUser& user) {
    std::string blasts;
    // The comma goes before each entry but the first, so no trailing comma can spoil the array.
    // The std::string in the middle is needed because two plain literals cannot be joined with +.
    for (const auto& blast : user.Blasts) blasts += (blasts.empty() ? "" : ",") + std::string(R"({"name":")") + blast + R"(","level":2})";
    return R"({"rankNumber":)" + std::to_string(user.Place) + R"(,"rank":{"rank":")" + user.Rank + R"(","points":)" + std::to_string(user.Points) +
           R"(},"username":")" + user.Name + R"(","level":)" + std::to_string(user.Level) + R"(,"avatarId":")" + user.Avatar +
           R"(","avatarFrameId":")" + user.Frame + R"(","userUuid":"uuid-)" + std::to_string(user.Place) + R"(","profileId":"p)" +
           std::to_string(user.Place) + R"(","rankedDuelWonCount":3,"rankedDuelDrawCount":1,"rankedDuelLostCount":2,"rankedMostPlayedSas":[)" + blasts +
           "]}";
}

// Places run from 1 to count, and points fall as the place grows: place 1 has 2990 points and
// level 21, place 10 has 2900 points and level 30. A count of zero gives an empty list.
inline std::vector<BoardUser> Users(int count) {
    std::vector<BoardUser> users;
    for (int i = 1; i <= count; ++i) users.push_back({i, "Player" + std::to_string(i), "CHAMPION", 3000 - i * 10, "AVATAR_DEFAULT", "FRAME_DEFAULT", {}, 20 + i});
    return users;
}

// The leaderboard pushed over the placeholder dashboard, on the mission services' world, its stand-in on
// loopback and a server clock the test sets; every answer the screen reads is the test's.
class LeaderboardSceneWorld : public MissionServicesTesting::MissionServicesWorld, private SceneScreen, public CanvasQuery {
protected:
    // Shared by the signed-in user model and the public statistics answer, which have to name the
    // same player. It has a different form from the "uuid-N" ids of UserJson, so the default
    // boards do not contain the own player.
    static constexpr const char* OWN_UUID = "5d9c2f4a-1b7e-4c3a-a8f0-2e6b9d1c7a45";
    using Manager = Core::Scenes::Main::Leaderboard::Logic::LeaderboardManager;
    using Scene = Core::Scenes::Main::Leaderboard::LeaderboardScene;

    // The canvas query gets a lambda and not a scene pointer, because no leaderboard scene is
    // loaded yet during construction; Loaded is asked when the lambda runs.
    LeaderboardSceneWorld()
        : SceneScreen(1920, 1080), CanvasQuery([this] { return Loaded(); }, std::string(Scene::CANVAS)), _leaderboardTexts(Rewards.Cards.Temp.Path(), LeaderboardTexts()) {
        using namespace Core::Services;
        // A library that fails to load leaves the default-constructed member in place, and the
        // constructor carries on. The failure then shows in the checks that depend on colors or
        // backgrounds, not here.
        auto colors = Core::Scenes::Main::Leaderboard::Logic::RankColorLibrary::Load(SourceDir() + "/data/RankColorLibrary.json");
        if (colors) Colors = std::move(*colors);
        auto backgrounds = Core::Scenes::Main::Leaderboard::Logic::RankBackgroundLibrary::Load(SourceDir() + "/data/RankBackgroundLibrary.json", Rewards.Assets);
        if (backgrounds) Backgrounds = std::move(*backgrounds);
        auto user = std::make_shared<Core::Models::UserModel>();
        // The id is set before the model is handed to the user service, so whatever reads the user
        // from there finds it complete.
        user->Uuid = OWN_UUID;
        User.SetUser(user);
        // Existing objects are bound as instances, so the scene works with the very network,
        // assets and localization that the test reaches through Rewards.
        App.Bind<Localization::LocalizationService>().FromInstance(Rewards.Cards.Localization);
        App.Bind<Core::Systems::Network::NetworkSystem>().FromInstance(*Rewards.Net);
        App.Bind<Core::Services::User::UserService>().FromInstance(User);
        App.Bind<Addressables::AccountAssetsService>().FromInstance(*Rewards.Account);
        App.Bind<Addressables::AddressablesService>().FromInstance(Rewards.Cards.Extras->Addressables());
        App.Bind<Addressables::IconLibrary>().FromInstance(Rewards.Cards.Extras->Icons);
        App.Bind<Addressables::EditorAssets>().FromInstance(Rewards.Assets);
        App.Bind<Cards::RewardDisplayService>().FromInstance(*Rewards.Service);
        // One Ranks object serves both as the rank service and as the icon source for rewards, so
        // both work from the icons TierIcons made.
        App.Bind<Rank::RankService>().FromInstance(Ranks).AlsoAs<Core::Scenes::Transition::NewReward::Logic::IRankIcons>();
        App.Bind<Core::Scenes::Transition::Profile::Service::NewProfileNetService>().FromInstance(ProfileNet);
        App.Bind<Core::Scenes::Main::Leaderboard::Logic::RankColorLibrary>().FromInstance(Colors);
        App.Bind<Core::Scenes::Main::Leaderboard::Logic::RankBackgroundLibrary>().FromInstance(Backgrounds);
        // The scene's time and the times in the answers both come from this clock, which keeps a
        // countdown independent of the real time.
        App.Bind<Time::TimeService>().FromInstance(Clock);
        App.BindInterfacesAndSelfTo<Layout::LayoutService>();
        // The pooled list the scene places takes them.
        App.Bind<Core::Scenes::Transition::Profile::Service::NewProfileService>().AsSingle();
        App.BindInterfacesAndSelfTo<Camera::CameraBindingService>().AsSingle();
        // The container starts once the bindings above are complete, and the scene manager gets it
        // before Open pushes the scene.
        App.Start();
        Scene::Register(Scenes());
        Scenes().SetApplicationContainer(&App);
        // Comes last and reads Clock.Now. If a test moves the clock afterwards, these answers keep
        // their old times until they are given again.
        AnswerDefaults();
    }
    // The scene is closed in the destructor's body, while App and the services below still exist;
    // members are destroyed only after it.
    ~LeaderboardSceneWorld() override { CloseScenes(App, {Scene::NAME}); }

    // Looked up by name on each call and not stored, so it follows the scene through loading and
    // closing. Open waits until it is not null.
    Platform::Scene* Loaded() { return Scenes().GetSceneByName(std::string(Scene::NAME)); }
    Core::Services::Layout::LayoutService& Layout() { return App.Resolve<Core::Services::Layout::LayoutService>(); }

    // The answers of a ranked GOLD player on a week of ten champions, the snapshot ten minutes ahead.
    void AnswerDefaults() {
        // Places 1 to 3 appear in this answer and again at the head of the ten below, with the
        // same ids and points.
        AnswerTop3(Users(3));
        AnswerList(Users(10), 600);
        // 1620 points fit the thresholds set below: above GOLD at 1500 and short of PLATINUM at
        // 1850, with 230 points to go.
        AnswerOwnRank(R"({"rank":"GOLD","points":1620})");
        AnswerPublicRank(R"({"rank":"GOLD","points":1620})");
        AnswerGlobal(100, R"([{"rank":"BRONZE","minPoints":0},{"rank":"SILVER","minPoints":1150},{"rank":"GOLD","minPoints":1500},)"
                          R"({"rank":"PLATINUM","minPoints":1850}])");
        // The tiers cover the different reward forms: a plain one, one with a bonus of 15, one
        // with odds of 12.5, and SILVER with an empty list. They are deliberately not in rank
        // order.
        AnswerRewards(R"([{"rank":"CHAMPION","rewards":[{"reward":)" + MissionServicesTesting::CurrencyReward("ARK", 500) +
                      R"(},{"reward":)" + MissionServicesTesting::CurrencyReward("ARK", 50) + R"(,"additional":15}]},)"
                      R"({"rank":"GOLD","rewards":[{"reward":)" + MissionServicesTesting::CurrencyReward("ARK", 100) + R"(,"odd":12.5}]},)"
                      R"({"rank":"UNRANKED","rewards":[{"reward":)" + MissionServicesTesting::CurrencyReward("ARK", 1) + R"(}]},)"
                      R"({"rank":"SILVER","rewards":[]}])");
    }
    // Keeps the order of the vector and does not sort by place; an empty vector gives "[]".
    static std::string UserList(const std::vector<BoardUser>& users) {
        std::string list;
        for (const auto& user : users) list += (list.empty() ? "" : ",") + UserJson(user);
        return "[" + list + "]";
    }
    // The explicit cast is needed to bring fractional seconds to the clock's ticks. With the clock
    // at 12:00:00, 600 gives 12:10:00; a negative value gives a moment already past.
    std::string SnapshotIn(double seconds) const {
        return Core::Utils::DateTimeFormat::ToIso8601(Clock.Now + std::chrono::duration_cast<Core::Utils::Ticks>(std::chrono::duration<double>(seconds)));
    }
    void AnswerTop3(const std::vector<BoardUser>& users) {
        Server().Api().Answer("LeaderboardUserFindTop3", R"({"data":{"leaderboardUserFindTop3":{"users":)" + UserList(users) +
                                                             R"(,"nextSnapshotAt":")" + SnapshotIn(600) + R"("}}})");
    }
    // The snapshot time is a parameter here, while AnswerTop3 fixes it at 600 seconds, so a test
    // can let the list run out on its own.
    void AnswerList(const std::vector<BoardUser>& users, double snapshotSeconds) {
        Server().Api().Answer("LeaderboardUserFindMany", R"({"data":{"leaderboardUserFindMany":{"users":)" + UserList(users) +
                                                             R"(,"nextSnapshotAt":")" + SnapshotIn(snapshotSeconds) + R"("}}})");
    }
    // The own statistics, "null" for no rank this era.
    void AnswerOwnRank(const std::string& rank) {
        Server().Api().Answer("UserGetProfileStats", R"({"data":{"userGetProfileStats":{"level":12,"currentEraDuelCount":3,"currentEraWinCount":1,)"
                                                     R"("currentEraRatio":0.3,"cardCount":1,"cardPowerSum":1,"currentEraRank":)" + rank + "}}}");
    }
    // The rank is pasted as a whole JSON value without added quotes, so it must be an object or
    // null, as in AnswerOwnRank. The two answers are independent and can be given different ranks.
    void AnswerPublicRank(const std::string& rank) {
        Server().Api().Answer("UserGetPublicProfileStatsV2", R"({"data":{"userGetPublicProfileStatsV2":{"isRestricted":false,"uuid":")" +
                                                             std::string(OWN_UUID) + R"(","level":12,"currentEraRank":)" + rank + "}}}");
    }
    // The week ends 6000 seconds ahead, well after the default snapshot at 600. The thresholds
    // must be a complete JSON array.
    void AnswerGlobal(int champions, const std::string& thresholds) {
        Server().Api().Answer("LeaderboardGetGlobalData", R"({"data":{"leaderboardGetGlobalData":{"currentWeekNumber":3,"endAt":")" + SnapshotIn(6000) +
                                                              R"(","championCount":)" + std::to_string(champions) + R"(,"rankThresholds":)" + thresholds + "}}}");
    }
    void AnswerRewards(const std::string& tiers) {
        Server().Api().Answer("LeaderboardRewards", R"({"data":{"leaderboardRewards":{"rewardsByRank":)" + tiers + "}}}");
    }

    // Content and texts ready, the dashboard shown, then the leaderboard pushed over it and its loading done.
    bool Open() {
        // Each step depends on the one before, and the first that fails ends the opening with
        // false, so a test should assert the result before touching the canvas.
        if (!Ready()) return false;
        Platform::Application::SetReadOnlyDataPath(SourceDir() + "/data");
        // The dashboard is pushed only if it is not already the current scene, so a test that has
        // shown it itself does not get a second one.
        if (Shell().Nav().CurrentSceneName() != "DashboardV2Scene" && !PushDashboard()) return false;
        Shell().Nav().Push(std::string(Scene::NAME), {}, false, false);
        // Both conditions are needed: the scene can exist while the navigation is still finishing
        // its push.
        if (!Loop.RunUntil([&] { return Loaded() != nullptr && !Shell().Nav().IsBusy(); }, 120)) return false;
        return Settle();
    }
    // Waits on the missions world's network, the one UserNet and ProfileNet are built on. Call it
    // again after an action that sends new requests.
    bool Settle(int frames = 600) { return SettleRequests(Loop, *Rewards.Net, frames); }

    // Shown stays the reward journal's name; the canvas's check reads as Visible.
    using MissionServicesTesting::MissionServicesWorld::Shown;
    bool Visible(const std::string& path) { return CanvasQuery::Shown(path); }
    // A missing object and an object without a Text both give "(no text)", which keeps them apart
    // from a text that is present but empty.
    static std::string TextIn(Platform::GameObject& object, const std::string& path) {
        auto* found = Platform::UiTreeQuery::FindByPath(object, path);
        auto* text = found ? found->GetComponent<Platform::Text>() : nullptr;
        return text ? text->GetText() : "(no text)";
    }
    // The component is dereferenced at once, so this may be called only after Open has succeeded.
    Core::Scenes::Main::Leaderboard::UI::LeaderboardUIController& View() {
        return *Get("").GetComponent<Core::Scenes::Main::Leaderboard::UI::LeaderboardUIController>();
    }
    // The shown children of a container, in order.
    std::vector<Platform::GameObject*> Children(const std::string& path) { return ShownChildren(Get(path)); }
    std::vector<Platform::GameObject*> Rows() { return Children("GlobalView/Board/RankList/Content"); }
    std::vector<Platform::GameObject*> Tiers() { return Children("PlayerView/RewardList/Content"); }
    // Tells three cases apart: no header at all, a header without a title, which gives an empty
    // string, and a header with one.
    std::string Title() {
        const auto& header = Layout().Header().Value();
        if (!header) return "(no header)";
        return header->Title.value_or(std::string());
    }
    void Tap(const std::string& path) { TapCentre(Loop, Get(path), 2); }
    bool Loading() { return Visible("LoadingSpinner"); }
    bool ToggleShown() { return Visible("ViewSwitch/ViewToggle"); }

    WrittenTexts _leaderboardTexts;
    FakeTimeService Clock;
    Core::Services::Duel::DuelParameters Parameters;
    // Members are built in the order they are declared. Status needs Parameters, and Ranks needs
    // UserNet, Icons and Status, so these lines cannot be reordered freely.
    Core::Services::Duel::DuelStatusService Status{Parameters};
    Core::Services::User::UserNetService UserNet{*Rewards.Net};
    Core::Services::Rank::RankIconLibrary Icons = TierIcons();
    Core::Services::Rank::RankService Ranks{UserNet, User, Icons, Status};
    Core::Scenes::Transition::Profile::Service::NewProfileNetService ProfileNet{*Rewards.Net};
    Core::Scenes::Main::Leaderboard::Logic::RankColorLibrary Colors;
    Core::Scenes::Main::Leaderboard::Logic::RankBackgroundLibrary Backgrounds;
    // Declared last and so destroyed first, while the services bound into it as instances are
    // still alive.
    Platform::DiContainer App{&Shell().Container};
};

}  // namespace VMR::Tests::LeaderboardSceneTesting
