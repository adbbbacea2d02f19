/*
 * Runs the profile overlay's data, cosmetic and emote services against a scripted server, with a
 * placeholder page in place of the real scene. A test signs in if it needs the own profile, queues
 * replies, opens through NewProfileService and steps the loop until the page has put the services
 * into the journal. Requests end up as lines in the net's Sent and Lists, and loaded profiles
 * arrive in the journal's Published. The journal's service pointers hold only while the overlay is
 * loaded, so a test that reopens it waits for them to become null first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "platform/loop/TestLoop.h"
#include "platform/secrets/SecretBackends.h"
#include "profile/EmoteService.h"
#include "profile/NewProfileCosmeticService.h"
#include "profile/NewProfileDataService.h"
#include "profile/NewProfileNavService.h"
#include "profile/NewProfileNetService.h"
#include "profile/NewProfileService.h"
#include "shell/NavigationWorld.h"
#include "shell/assets/AccountAssetsService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/localization/ParseCustomTagService.h"
#include "shell/session/UserModel.h"
#include "support/FakeUserService.h"
#include "support/TempDirectory.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/PersistanceSystem.h"

namespace VMR::Tests {
namespace {

using namespace Core::Scenes::Transition::Profile::Service;
using Core::Scenes::Transition::Profile::Logic::SlotTab;
using DTO::TcgApi::FUserProfileStatsV2;
using DTO::TcgCommon::ERating;
using Stats = NewProfileNetService::Response<FUserProfileStatsV2>;
using Cosmetics = NewProfileNetService::ListResponse<DTO::TcgApi::FGqlCosmetic>;
using Insignias = NewProfileNetService::ListResponse<DTO::TcgApi::FGqlEventInsignia>;
using Saved = NewProfileNetService::Response<DTO::TcgApi::FCommandResult>;

// Builds a successful list reply from pairs of id and owned flag. The item whose id equals
// selected is marked; an id that is not in the list marks nothing.
Cosmetics CosmeticList(const std::vector<std::pair<std::string, bool>>& owned, const std::string& selected) {
    std::vector<DTO::TcgApi::FGqlCosmetic> items;
    for (const auto& [id, isOwned] : owned) {
        DTO::TcgApi::FGqlCosmetic item;
        item.Id = id;
        item.Owned = isOwned;
        item.Selected = id == selected;
        items.push_back(item);
    }
    return Cosmetics::Success(items);
}

// The statistics queries answered as scripted after some frames; the other requests only counted.
class ScriptedProfileNet final : public NewProfileNetService {
public:
    // Both statistics queries draw on the same queue of replies, and the line in Sent tells which
    // one was asked. The line is written before the wait, so a request that is cancelled while
    // waiting still shows up.
    Platform::Task<Stats> UserGetProfileStatsV2Async(Platform::CancellationToken token) override {
        Sent.push_back("own");
        co_return co_await Answer(token);
    }
    Platform::Task<Stats> UserGetPublicProfileStatsV2Async(std::string userUuid, Platform::CancellationToken token) override {
        Sent.push_back("public " + userUuid);
        co_return co_await Answer(token);
    }
    Platform::Task<> UpdateRestrictedProfileAsync(bool isRestricted, Platform::CancellationToken token) override {
        Sent.push_back(std::string("restrict ") + (isRestricted ? "true" : "false"));
        // The wait takes the token, so a caller can cancel while the request is under way, after
        // it has been logged.
        co_await Platform::DelayFrame(Frames, token);
    }

    // The list queries answer without waiting for a frame and ignore the token, so only the
    // statistics and the writing requests can be caught half way.
    Platform::Task<Cosmetics> AvatarFindManyAsync(Platform::CancellationToken) override {
        Lists.push_back("avatars");
        co_return Avatars;
    }
    Platform::Task<Cosmetics> AvatarFrameFindManyAsync(Platform::CancellationToken) override {
        Lists.push_back("frames");
        co_return Frames_;
    }
    Platform::Task<Insignias> EventInsigniaFindManyAsync(Platform::CancellationToken) override {
        Lists.push_back("insignias");
        DTO::TcgApi::FGqlEventInsignia insignia;
        insignia.Id = "INSIGNIA_SPRING";
        // Owned but not marked as selected, which a test relies on when it expects the published
        // insignia to be unselected.
        insignia.Owned = true;
        co_return Insignias::Success(std::vector<DTO::TcgApi::FGqlEventInsignia>{insignia});
    }
    Platform::Task<Cosmetics> EndTurnAttackFindManyAsync(Platform::CancellationToken) override {
        Lists.push_back("attacks");
        co_return CosmeticList({{"ATTACK_DEFAULT", true}}, "ATTACK_DEFAULT");
    }
    // Fails at every call, so that one of the five lists shows what a failed query leaves behind.
    Platform::Task<Cosmetics> BlastGaugeFindManyAsync(Platform::CancellationToken) override {
        Lists.push_back("gauges");
        co_return Cosmetics::Failure();
    }
    Platform::Task<Saved> UpdateUserCosmeticsAsync(Platform::CancellationToken token, std::optional<std::string> avatarId,
                                                   std::optional<std::string> avatarFrameId, std::optional<std::string> insigniaId,
                                                   std::optional<std::string> endTurnAttackId,
                                                   std::optional<std::string> blastGaugeId) override {
        // A missing id becomes "-", which keeps five places in every line. A save with an avatar
        // alone reads "save AVATAR_DEFAULT - - - -".
        const auto text = [](const std::optional<std::string>& id) { return id.value_or("-"); };
        Sent.push_back("save " + text(avatarId) + " " + text(avatarFrameId) + " " + text(insigniaId) + " " + text(endTurnAttackId) +
                       " " + text(blastGaugeId));
        co_await Platform::DelayFrame(Frames, token);
        co_return Saved::Success(DTO::TcgApi::FCommandResult{});
    }

    // Lists E1 to E10 in that fixed order and marks those in ServerSelection. The order of the
    // selection is therefore lost on the way back: saved as E2 E7 E1, it is read as E1 E2 E7.
    Platform::Task<NewProfileNetService::ListResponse<DTO::TcgApi::FGqlEmote>> EmoteFindManyAsync(Platform::CancellationToken) override {
        Lists.push_back("emotes");
        std::vector<DTO::TcgApi::FGqlEmote> emotes;
        for (int i = 1; i <= 10; ++i) {
            DTO::TcgApi::FGqlEmote emote;
            emote.Id = "E" + std::to_string(i);
            emote.Owned = true;
            emote.Selected = std::find(ServerSelection.begin(), ServerSelection.end(), *emote.Id) != ServerSelection.end();
            emotes.push_back(emote);
        }
        co_return NewProfileNetService::ListResponse<DTO::TcgApi::FGqlEmote>::Success(emotes);
    }
    Platform::Task<NewProfileNetService::Response<DTO::TcgApi::FSuccess>> EmoteUpdateSelectionAsync(
        std::vector<std::string> emoteIds, Platform::CancellationToken token) override {
        std::string line = "emotes";
        // The space comes before each id, so an empty selection gives the bare word "emotes".
        for (const auto& id : emoteIds) line += " " + id;
        Sent.push_back(line);
        // Stored before the wait, so a list query sent from here on already sees the new
        // selection.
        ServerSelection = emoteIds;
        co_await Platform::DelayFrame(Frames, token);
        co_return NewProfileNetService::Response<DTO::TcgApi::FSuccess>::Success(DTO::TcgApi::FSuccess{true});
    }

    // Gives the next queued reply after the delay, or a failure when the queue is empty. The reply
    // leaves the queue before the wait, so of two overlapping requests the first takes the first
    // reply even if it is cancelled later and never uses it.
    Platform::Task<Stats> Answer(Platform::CancellationToken token) {
        // Held by value, because the next line erases the element it came from.
        const Stats reply = Replies.empty() ? Stats::Failure() : Replies.front();
        if (!Replies.empty()) Replies.erase(Replies.begin());
        co_await Platform::DelayFrame(Frames, token);
        co_return reply;
    }

    std::vector<Stats> Replies;
    Cosmetics Avatars = CosmeticList({{"AVATAR_DEFAULT", true}, {"AVATAR_RED_MAGE", false}}, "AVATAR_DEFAULT");
    // The reply to the avatar frame query, an empty but successful list. Frames without the
    // underscore is the delay.
    Cosmetics Frames_ = Cosmetics::Success(std::vector<DTO::TcgApi::FGqlCosmetic>{});
    // The statistics and writing requests in the order they were made, one line each.
    std::vector<std::string> Sent;
    // The emotes the server regards as selected; a save replaces them.
    std::vector<std::string> ServerSelection = {"E2", "E5", "E7"};
    // The cosmetic and emote list queries.
    std::vector<std::string> Lists;
    // Frames that a delayed answer takes. It must stay above 0 for the tests that start a second
    // request while the first is still waiting.
    int Frames = 2;
};

// What the placeholder overlay received, and the data service of the overlay on screen.
struct ProfileJournal {
    std::vector<NewProfileDataService::InfoPtr> Published;
    NewProfileDataService* Data = nullptr;
    NewProfileCosmeticService* Cosmetics = nullptr;
    EmoteService* Emotes = nullptr;
    int Loads = 0;
};

// Stands for the overlay's page: it watches the profile from the moment its scene has loaded.
class PlaceholderProfilePage : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<NewProfileDataService, NewProfileCosmeticService, EmoteService, ProfileJournal>;
    PlaceholderProfilePage(NewProfileDataService& data, NewProfileCosmeticService& cosmetics, EmoteService& emotes,
                           ProfileJournal& journal)
        : _data(data), _cosmetics(cosmetics), _emotes(emotes), _journal(journal) {}
    // Hands the services to the test and starts recording. The tests wait for the Data pointer,
    // which says that the page is up, not that a profile has arrived.
    void Initialize() override {
        ++_journal.Loads;
        _journal.Data = &_data;
        _journal.Cosmetics = &_cosmetics;
        _journal.Emotes = &_emotes;
        _subscription = _data.CurrentProfileRx().Subscribe([this](const NewProfileDataService::InfoPtr& info) {
            // The profile is null until a load succeeds; leaving nulls out lets Published count
            // real profiles only.
            if (info) _journal.Published.push_back(info);
        });
    }
    // Stops the recording before the pointers are cleared, so nothing is added for an overlay that
    // is going away. The cleared pointers are what the tests take as the sign that it has gone.
    void Dispose() override {
        _subscription.Dispose();
        _journal.Data = nullptr;
        _journal.Cosmetics = nullptr;
        _journal.Emotes = nullptr;
    }

private:
    NewProfileDataService& _data;
    NewProfileCosmeticService& _cosmetics;
    EmoteService& _emotes;
    ProfileJournal& _journal;
    Platform::Disposable _subscription;
};

// A text source that never becomes ready. With it the cosmetics' descriptions come out as "Missing
// localization key", which a test expects.
class NoTexts final : public Core::Services::Localization::LocalizationTextSource {
public:
    bool IsTextReady() const override { return false; }
    std::string GetTextLocalPath(const std::string&) const override { return {}; }
};

// The level also forms the name, so level 12 gives "Player12" and the tests can tell by the level
// which of several replies was published. The other figures are the same in every reply.
Stats Profile(int level, std::optional<DTO::TcgApi::FUserRank> rank, std::optional<int> insigniaLevel, bool restricted = false) {
    FUserProfileStatsV2 stats;
    stats.Username = "Player" + std::to_string(level);
    stats.Level = level;
    stats.LevelExpTotal = 1200;
    stats.NextLevelExpThreshold = 3000;
    stats.MissionsGeneralTotalExp = 45;
    stats.CollectionScore = 830;
    stats.Em = 1.5f;
    stats.IsRestricted = restricted;
    stats.CurrentEraRank = rank;
    stats.AvatarId = "AVATAR_BLUE_KNIGHT";
    stats.AvatarFrameId = "FRAME_GOLD";
    // The id is set together with the level, so a reply without a level has no insignia at all.
    // The id matches the one in the insignia list.
    if (insigniaLevel) stats.EventInsigniaId = "INSIGNIA_SPRING";
    stats.EventInsigniaLevel = insigniaLevel;
    return Stats::Success(stats);
}

DTO::TcgApi::FUserRank Gold() {
    DTO::TcgApi::FUserRank rank;
    rank.Rank = ERating::GOLD;
    rank.Points = 1600;
    return rank;
}

// Writes the ids in slot order, separated by spaces. A missing list reads "null" and an empty one
// gives an empty text, so the two cannot be confused.
std::string SlotIds(const EmoteService::ListPtr& list) {
    if (!list) return "null";
    std::string text;
    for (const auto& emote : *list) text += (text.empty() ? "" : " ") + emote.Id;
    return text;
}

// Holds the shell, the scripted server and the journal for one test. Member order matters: the
// shell's container refers to the members above it, so _shell is declared last, which makes it the
// last built and the first destroyed.
class NewProfileDataServiceTest : public ::testing::Test {
protected:
    NewProfileDataServiceTest() {
        // Registered before the shell starts, so the overlay's path is known when a test opens it.
        // The scene has no more than a root object and the services, since these tests look at
        // data and not at widgets.
        _shell.World.Scenes().Register("Scenes/NewProfileScene.scene", [this](Platform::SceneBuildContext& context) {
            context.CreateRoot("NewProfileRoot");
            // These bindings belong to the overlay's scene and go with it, while the journal and
            // the net are instances of the fixture and carry over to the next opening.
            context.SetInstaller([this](Platform::DiContainer& container) {
                container.Bind<ProfileJournal>().FromInstance(_journal);
                container.BindInterfacesAndSelfTo<NewProfileCosmeticService>().AsSingle();
                container.BindInterfacesAndSelfTo<NewProfileDataService>().AsSingle();
                container.Bind<NewProfileNetService>().FromInstance(_net);
                container.Bind<NewProfileNavService>().AsSingle();
                container.BindInterfacesAndSelfTo<EmoteService>().AsSingle();
                container.BindInterfacesAndSelfTo<PlaceholderProfilePage>().AsSingle();
            });
        });
        auto& container = _shell.Container;
        container.Bind<Core::Services::User::UserService>().FromInstance(_users);
        container.Bind<Core::Services::Localization::LocalizationService>().FromInstance(_localization);
        container.Bind<Core::Services::Addressables::AccountAssetsService>().AsSingle();
        // Bound in the shell's container, outside the overlay, so its UserUuid, Bundle and SlotTab
        // survive a closing.
        container.Bind<NewProfileService>().AsSingle();
        _shell.Start("DashboardV2Scene");
    }
    // Disposes the container while the members it refers to still exist; their own destruction
    // starts only after this body.
    ~NewProfileDataServiceTest() override { _shell.Container.Dispose(); }

    NewProfileService& Service() { return _shell.Container.Resolve<NewProfileService>(); }
    // Gives the user service a user with the id that opening the own profile copies to UserUuid.
    // Without this call opening the own profile does nothing.
    void SignIn() {
        auto user = std::make_shared<Core::Models::UserModel>();
        user->Uuid = "own-uuid";
        _users.SetUser(user);
    }
    // Opens nothing itself: it waits up to 300 frames for an opening already asked for. The
    // profile may still be loading when it returns true.
    bool Open() { return _loop.RunUntil([&] { return _journal.Data != nullptr; }, 300); }
    // The count covers the whole test, not the time since the last call, so a second wait has to
    // ask for a higher number.
    bool Published(size_t count) { return _loop.RunUntil([&] { return _journal.Published.size() >= count; }, 300); }

    Platform::TestLoop _loop;
    LogCapture _log;
    TempDirectory _data;
    // FileOnly keeps the credentials in a file below the temporary directory, so the test does not
    // depend on a key store of the machine. The path is captured by value.
    Core::Systems::Persistance::CredentialStore _credentials{
        "dev1", [data = _data.Path()] { return Platform::SecretBackends::OpenAsync(data, Platform::SecretBackends::Probe::FileOnly); }};
    Core::Systems::Persistance::PersistanceSystem _persistance{_credentials, (_data.Path() / "data").string(), "dev1"};
    NoTexts _texts;
    Core::Services::Localization::ParseCustomTagService _parse;
    Core::Services::Localization::LocalizationService _localization{_texts, _persistance, _parse};
    FakeUserService _users;
    ScriptedProfileNet _net;
    ProfileJournal _journal;
    NavigationWorld _shell{_loop, {"DashboardV2Scene"}};
};

// The preset UserUuid shows that opening without a user leaves the service's state alone: neither
// the id nor the bundle is changed, and no request is sent.
TEST_F(NewProfileDataServiceTest, OpeningSignedOutDoesNothing) {
    Service().UserUuid = "kept";
    Service().OpenOwnProfile(ProfileBundle(true, 2, 3));
    // There is nothing to wait for when nothing should happen, so the test gives a transition
    // ample frames to begin before it looks.
    _loop.StepFrames(30);
    EXPECT_EQ(_journal.Loads, 0);
    EXPECT_FALSE(_shell.Nav().IsTransitionSceneLoaded(NewProfileService::SCENE));
    EXPECT_EQ(Service().UserUuid, "kept");
    EXPECT_FALSE(Service().Bundle.has_value());
    EXPECT_TRUE(_net.Sent.empty());
}

TEST_F(NewProfileDataServiceTest, TheOwnProfileIsLoadedAndMapped) {
    SignIn();
    _net.Replies = {Profile(12, Gold(), 2)};
    // Set to a different tab first, so the later check proves that opening resets it to Profile.
    Service().SlotTab = SlotTab::Collection;
    Service().OpenOwnProfile(ProfileBundle(true, 2, 3));
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Service().IsOwnProfile);
    EXPECT_EQ(Service().UserUuid, "own-uuid");
    EXPECT_EQ(Service().SlotTab, SlotTab::Profile);
    ASSERT_TRUE(Service().Bundle.has_value());
    EXPECT_EQ(Service().Bundle->Set, 3);
    ASSERT_TRUE(Published(1));
    EXPECT_EQ(_net.Sent, std::vector<std::string>{"own"});
    const auto& info = *_journal.Published.front();
    EXPECT_EQ(info.Username, "Player12");
    EXPECT_EQ(info.UserLevel, 12);
    EXPECT_EQ(info.CurrentExp, 1200);
    EXPECT_EQ(info.NextLevelExp, 3000);
    // SuccessCount comes from MissionsGeneralTotalExp, not from a count in the reply.
    EXPECT_EQ(info.SuccessCount, 45);
    EXPECT_EQ(info.AdventurePoints, 0);
    EXPECT_EQ(info.CollectionScore, 830);
    EXPECT_EQ(info.Rank, ERating::GOLD);
    EXPECT_EQ(info.RankPoints, 1600);
    EXPECT_FLOAT_EQ(info.EM, 1.5f);
    // The reply carries no collection statistics, and this must remain absent rather than turn
    // into an empty record.
    EXPECT_FALSE(info.CollectionStat.has_value());
    EXPECT_EQ(info.UserCosmeticInfo.AvatarId, "AVATAR_BLUE_KNIGHT");
    EXPECT_EQ(info.UserCosmeticInfo.FrameId, "FRAME_GOLD");
    EXPECT_EQ(info.UserCosmeticInfo.InsigniaLevel, 2);
}

// No user is signed in here: the public query needs just the other player's id. A reply without a
// rank must become UNRANKED with no points at all, which differs from 0 points.
TEST_F(NewProfileDataServiceTest, AnotherPlayersProfileWithoutRankOrInsignia) {
    Service().Bundle = ProfileBundle(true, 1, 1);
    _net.Replies = {Profile(5, std::nullopt, std::nullopt, true)};
    Service().OpenAnOtherProfile("rival-uuid");
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Published(1));
    EXPECT_EQ(_net.Sent, std::vector<std::string>{"public rival-uuid"});
    EXPECT_FALSE(Service().IsOwnProfile);
    EXPECT_TRUE(Service().Bundle.has_value()) << "an earlier opening's bundle stays";
    const auto& info = *_journal.Published.front();
    EXPECT_TRUE(info.IsProfileRestricted);
    EXPECT_EQ(info.Rank, ERating::UNRANKED);
    EXPECT_FALSE(info.RankPoints.has_value());
    EXPECT_FALSE(info.UserCosmeticInfo.InsigniaLevel.has_value());
    EXPECT_EQ(info.UserCosmeticInfo.InsigniaSprite, nullptr);
}

// A failure must leave the current profile null. Afterwards two refreshes overlap: the first takes
// the reply with level 7, the second the one with level 8, and the second supersedes the first.
TEST_F(NewProfileDataServiceTest, AFailedLoadPublishesNothingAndOfTwoRefreshesOnlyTheSecondPublishes) {
    SignIn();
    _net.Replies = {Stats::Failure()};
    Service().OpenOwnProfile(std::nullopt);
    ASSERT_TRUE(Open());
    _loop.StepFrames(30);
    EXPECT_TRUE(_journal.Published.empty());
    EXPECT_EQ(_journal.Data->CurrentProfileRx().Value(), nullptr);

    _net.Replies = {Profile(7, Gold(), std::nullopt), Profile(8, Gold(), std::nullopt)};
    auto first = _journal.Data->RefreshProfileAwaitable();
    auto second = _journal.Data->RefreshProfileAwaitable();
    // Both tasks have to finish, also the superseded one, so that nobody awaiting it hangs.
    ASSERT_TRUE(_loop.RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 300));
    // Some more frames, in which a late result of the first refresh would show up as a second
    // entry.
    _loop.StepFrames(10);
    ASSERT_EQ(_journal.Published.size(), 1u);
    EXPECT_EQ(_journal.Published.front()->UserLevel, 8);
}

// The two calls follow each other without a frame between them. Both flags must reach the server
// so that the last one wins, but the user refresh that follows a request runs only for the second.
TEST_F(NewProfileDataServiceTest, ThePrivateFlagIsSentThenThePlayerRefreshed_AQuickSecondCancelsTheFirstsRefresh) {
    SignIn();
    _net.Replies = {Profile(12, Gold(), 2)};
    Service().OpenOwnProfile(std::nullopt);
    ASSERT_TRUE(Open() && Published(1));
    _journal.Data->UpdateRestrictedProfile(true);
    _journal.Data->UpdateRestrictedProfile(false);
    _loop.StepFrames(20);
    // A single "own" is the load made by the opening.
    EXPECT_EQ(_net.Sent, (std::vector<std::string>{"own", "restrict true", "restrict false"}));
    EXPECT_EQ(_users.Refreshes, 1);
    EXPECT_EQ(_journal.Published.size(), 1u) << "the shown profile is not reloaded";
}

TEST_F(NewProfileDataServiceTest, ClosingRemovesTheOverlayAndFiresTheCloseEvent) {
    SignIn();
    int closes = 0;
    auto subscription = Service().OnCloseProfileEvent().Subscribe([&](const Platform::Unit&) { ++closes; });
    Service().OpenOwnProfile(std::nullopt);
    ASSERT_TRUE(Open());
    Service().CloseProfile();
    ASSERT_TRUE(_loop.RunUntil([&] { return !_shell.Nav().IsTransitionSceneLoaded(NewProfileService::SCENE); }, 300));
    EXPECT_EQ(closes, 1);
    Service().CloseProfile();
    // Checked without stepping the loop, so the event must fire within the call itself.
    EXPECT_EQ(closes, 2) << "whether the overlay was open or not";
    // The handler refers to the local counter, so the subscription ends before the counter does.
    subscription.Dispose();
}

// Cosmetic lists describe what the signed-in player owns, so none is requested for someone else,
// and all five stay null.
TEST_F(NewProfileDataServiceTest, AnotherPlayersProfileFetchesNoCosmetic) {
    _net.Replies = {Profile(5, std::nullopt, std::nullopt, true)};
    Service().OpenAnOtherProfile("rival-uuid");
    ASSERT_TRUE(Open() && Published(1));
    _loop.StepFrames(10);
    EXPECT_EQ(_net.Sent, std::vector<std::string>{"public rival-uuid"});
    EXPECT_TRUE(_net.Lists.empty());
    const auto& cosmetics = *_journal.Cosmetics;
    for (const auto& list : {cosmetics.AvatarsRx(), cosmetics.FramesRx(), cosmetics.InsigniasRx(), cosmetics.EndTurnAttacksRx(),
                             cosmetics.BlastGaugesRx()})
        EXPECT_EQ(list.Value(), nullptr);
}

TEST_F(NewProfileDataServiceTest, TheOwnProfilesFiveListsArePublishedAsTheServerSendsThem) {
    SignIn();
    _net.Replies = {Profile(12, Gold(), 2)};
    Service().OpenOwnProfile(std::nullopt);
    ASSERT_TRUE(Open() && Published(1));
    const auto& cosmetics = *_journal.Cosmetics;
    // Waits for two of the lists; the frames, the insignias and the failed gauges are checked
    // straight afterwards and must have been dealt with by then.
    ASSERT_TRUE(_loop.RunUntil([&] { return cosmetics.AvatarsRx().Value() && cosmetics.EndTurnAttacksRx().Value(); }, 300));
    const auto& avatars = *cosmetics.AvatarsRx().Value();
    ASSERT_EQ(avatars.size(), 2u);
    EXPECT_EQ(avatars[0].Id, "AVATAR_DEFAULT");
    // Ownership and selection come straight from the reply: the default avatar has both, while the
    // second one is listed although the player does not own it.
    EXPECT_TRUE(avatars[0].IsOwned && avatars[0].IsSelected);
    EXPECT_FALSE(avatars[1].IsOwned) << "a locked one";
    EXPECT_EQ(avatars[1].Desc, "Missing localization key");
    EXPECT_EQ(avatars[1].Type, Core::Scenes::Transition::Profile::Logic::CosmeticType::Avatar);
    ASSERT_NE(cosmetics.FramesRx().Value(), nullptr) << "an empty list is published, not null";
    EXPECT_TRUE(cosmetics.FramesRx().Value()->empty());
    ASSERT_NE(cosmetics.InsigniasRx().Value(), nullptr);
    EXPECT_FALSE(cosmetics.InsigniasRx().Value()->front().IsSelected);
    EXPECT_EQ(cosmetics.BlastGaugesRx().Value(), nullptr) << "a failed list stays null";
}

// Follows choices and saves through two reloads. Each reload uses up one queued reply: level 12
// goes to the first load, 13 to the one after the first save, and 14 to the one after the double
// save.
TEST_F(NewProfileDataServiceTest, ChoicesKeepTheOtherKindsAndASaveSendsAllFiveThenRefreshesAndReloads) {
    SignIn();
    _net.Replies = {Profile(12, Gold(), 2), Profile(13, Gold(), 2), Profile(14, Gold(), 2)};
    Service().OpenOwnProfile(std::nullopt);
    // Does not wait for a published profile, because the first choice has to be made while the
    // load is still running.
    ASSERT_TRUE(Open());
    auto& cosmetics = *_journal.Cosmetics;
    // Before the first profile has loaded: the choice starts from an empty record.
    cosmetics.SetAvatar("AVATAR_DEFAULT", nullptr);
    cosmetics.SaveUserCosmetic();
    // The reload after the save replaces the first load, which was still running.
    ASSERT_TRUE(_loop.RunUntil([&] { return !_journal.Published.empty() && _journal.Published.back()->UserLevel == 13; }, 300));
    // The save leaves the four kinds not chosen empty instead of waiting for the profile. Level 12
    // was requested, as the first line shows, but its result is dropped.
    EXPECT_EQ(_net.Sent, (std::vector<std::string>{"own", "save AVATAR_DEFAULT - - - -", "own"}));
    EXPECT_EQ(_users.Refreshes, 1);

    // A frame chosen after an end-turn attack keeps the attack.
    cosmetics.SetUserCosmeticInfo(std::make_shared<const Core::Scenes::Transition::Profile::Logic::UserCosmeticInfoModel>(
        _journal.Published.back()->UserCosmeticInfo));
    // Starts from the loaded profile's cosmetics, so changing attack and frame must leave the
    // avatar from that profile in place.
    cosmetics.SetEndTurnAttack("ATTACK_FLAME", nullptr);
    cosmetics.SetFrame("FRAME_DEFAULT", nullptr);
    const auto selection = cosmetics.UserCosmeticRx().Value();
    EXPECT_EQ(selection->EndTurnAttackId, "ATTACK_FLAME");
    EXPECT_EQ(selection->FrameId, "FRAME_DEFAULT");
    EXPECT_EQ(selection->AvatarId, "AVATAR_BLUE_KNIGHT");

    // Two quick saves: both are sent, only the second refreshes and reloads.
    _net.Sent.clear();
    // Remembered so that the last check measures just what the double save adds.
    const size_t published = _journal.Published.size();
    cosmetics.SaveUserCosmetic();
    cosmetics.SaveUserCosmetic();
    ASSERT_TRUE(_loop.RunUntil([&] { return _journal.Published.back()->UserLevel == 14; }, 300));
    // More frames, to catch a second reload that should not come.
    _loop.StepFrames(20);
    // Avatar and insignia come from the loaded profile, frame and attack from the choices above.
    // The gauge is "-" because neither supplied one.
    const std::string save = "save AVATAR_BLUE_KNIGHT FRAME_DEFAULT INSIGNIA_SPRING ATTACK_FLAME -";
    EXPECT_EQ(_net.Sent, (std::vector<std::string>{save, save, "own"}));
    // One refresh from the first save and one from the pair.
    EXPECT_EQ(_users.Refreshes, 2);
    EXPECT_EQ(_journal.Published.size(), published + 1);
}

// No statistics reply is queued, so the profile itself fails to load; the emotes must arrive
// regardless.
TEST_F(NewProfileDataServiceTest, TheEmoteSelectionHoldsAtMostEightInSlotOrder) {
    SignIn();
    Service().OpenOwnProfile(std::nullopt);
    ASSERT_TRUE(Open());
    auto& emotes = *_journal.Emotes;
    ASSERT_TRUE(_loop.RunUntil([&] { return emotes.EmoteRx().Value() != nullptr; }, 300));
    EXPECT_EQ(SlotIds(emotes.SelectedEmotesRx().Value()), "E2 E5 E7") << "three selected fill slots 0 to 2";
    // Keeps the list alive while pointers into it are passed to the service. Index i holds emote
    // E(i + 1), so index 4 is E5.
    const auto all = emotes.EmoteRx().Value();
    ASSERT_EQ(all->size(), 10u);

    // A removal closes the gap; a position past the end does nothing.
    emotes.RemoveAt(3);
    // With three emotes selected the positions 0 to 2 exist; 3 and -1 are both ignored.
    emotes.RemoveAt(-1);
    EXPECT_EQ(SlotIds(emotes.SelectedEmotesRx().Value()), "E2 E5 E7");
    // Toggling an emote that is already selected takes it out, and E7 moves up from slot 2 to slot
    // 1.
    emotes.ToggleEmoteSelection(&(*all)[4]);
    EXPECT_EQ(SlotIds(emotes.SelectedEmotesRx().Value()), "E2 E7");
    EXPECT_EQ(emotes.LastEmoteUpdatedRx().Value(), "E5");
    // Position 2 was filled before the toggle and is now past the end.
    emotes.RemoveAt(2);
    EXPECT_EQ(SlotIds(emotes.SelectedEmotesRx().Value()), "E2 E7");

    // Adds E1, E3, E4, E6, E8 and E9 behind the two left, in the order of the calls, which makes
    // eight.
    for (int i : {0, 2, 3, 5, 7, 8}) emotes.ToggleEmoteSelection(&(*all)[i]);
    const auto full = emotes.SelectedEmotesRx().Value();
    EXPECT_EQ(SlotIds(full), "E2 E7 E1 E3 E4 E6 E8 E9");
    // A ninth is refused and marked nowhere.
    emotes.ToggleEmoteSelection(&(*all)[9]);
    // Compares the list pointers, so a refused emote may not even cause an equal list to be
    // published again. E9 stays the last one updated, not E10.
    EXPECT_EQ(emotes.SelectedEmotesRx().Value(), full);
    EXPECT_EQ(emotes.LastEmoteUpdatedRx().Value(), "E9");

    // Leaving saves in slot order; the refetch orders the selection as the server lists it.
    emotes.UpdateEmotes();
    // Waits for a different list object rather than different contents. Holding full keeps the old
    // list alive, so the new one cannot be given the same address.
    ASSERT_TRUE(_loop.RunUntil([&] { return emotes.SelectedEmotesRx().Value() != full; }, 300));
    EXPECT_EQ(_net.Sent.back(), "emotes E2 E7 E1 E3 E4 E6 E8 E9");
    EXPECT_EQ(SlotIds(emotes.SelectedEmotesRx().Value()), "E1 E2 E3 E4 E6 E7 E8 E9");
}

// An empty selection must still be sent, since otherwise the server would keep the old one. For
// another player the emotes are neither fetched nor changed by a toggle.
TEST_F(NewProfileDataServiceTest, AnEmptyEmoteSelectionIsSavedEmptyAndAnotherPlayersEmotesAreNotTouched) {
    SignIn();
    Service().OpenOwnProfile(std::nullopt);
    ASSERT_TRUE(Open());
    auto& emotes = *_journal.Emotes;
    ASSERT_TRUE(_loop.RunUntil([&] { return emotes.EmoteRx().Value() != nullptr; }, 300));
    // Position 0 is removed three times because the rest moves up after each removal: E2, E5, then
    // E7.
    for (int i = 0; i < 3; ++i) emotes.RemoveAt(0);
    emotes.UpdateEmotes();
    ASSERT_TRUE(_loop.RunUntil([&] { return !_net.Sent.empty() && _net.Sent.back() == "emotes"; }, 300));

    Service().CloseProfile();
    // The old page must have cleared the pointer first; otherwise the wait after the next opening
    // would be met at once by the old service.
    ASSERT_TRUE(_loop.RunUntil([&] { return _journal.Emotes == nullptr; }, 300));
    // Clears what the own profile fetched, so the final check sees requests of the second opening
    // alone.
    _net.Lists.clear();
    Service().OpenAnOtherProfile("rival-uuid");
    ASSERT_TRUE(_loop.RunUntil([&] { return _journal.Emotes != nullptr; }, 300));
    _loop.StepFrames(10);
    Core::Scenes::Transition::Profile::Logic::CosmeticModel emote;
    emote.Id = "E1";
    // The selection is still null here, as nothing was loaded, and the toggle must leave it null
    // rather than start a new list with E1.
    _journal.Emotes->ToggleEmoteSelection(&emote);
    EXPECT_EQ(_journal.Emotes->SelectedEmotesRx().Value(), nullptr);
    EXPECT_TRUE(_net.Lists.empty());
}

}  // namespace
}  // namespace VMR::Tests
