#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/UserModel.h"
#include "assets/AccountAssetsService.h"
#include "contracts/LogCapture.h"
#include "platform/loop/TestLoop.h"
#include "platform/secrets/SecretBackends.h"
#include "profile/NewProfileDataService.h"
#include "profile/NewProfileNavService.h"
#include "profile/NewProfileNetService.h"
#include "profile/NewProfileService.h"
#include "shell/NavigationWorld.h"
#include "shell/localization/LocalizationService.h"
#include "shell/localization/ParseCustomTagService.h"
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

// The statistics queries answered as scripted after some frames; the other requests only counted.
class ScriptedProfileNet final : public NewProfileNetService {
public:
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
        co_await Platform::DelayFrame(Frames, token);
    }

    Platform::Task<Stats> Answer(Platform::CancellationToken token) {
        const Stats reply = Replies.empty() ? Stats::Failure() : Replies.front();
        if (!Replies.empty()) Replies.erase(Replies.begin());
        co_await Platform::DelayFrame(Frames, token);
        co_return reply;
    }

    std::vector<Stats> Replies;
    std::vector<std::string> Sent;
    int Frames = 2;
};

// What the placeholder overlay received, and the data service of the overlay on screen.
struct ProfileJournal {
    std::vector<NewProfileDataService::InfoPtr> Published;
    NewProfileDataService* Data = nullptr;
    int Loads = 0;
};

// Stands for the overlay's page: it watches the profile from the moment its scene has loaded.
class PlaceholderProfilePage : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<NewProfileDataService, ProfileJournal>;
    PlaceholderProfilePage(NewProfileDataService& data, ProfileJournal& journal) : _data(data), _journal(journal) {}
    void Initialize() override {
        ++_journal.Loads;
        _journal.Data = &_data;
        _subscription = _data.CurrentProfileRx().Subscribe([this](const NewProfileDataService::InfoPtr& info) {
            if (info) _journal.Published.push_back(info);
        });
    }
    void Dispose() override {
        _subscription.Dispose();
        _journal.Data = nullptr;
    }

private:
    NewProfileDataService& _data;
    ProfileJournal& _journal;
    Platform::Disposable _subscription;
};

class NoTexts final : public Core::Services::Localization::LocalizationTextSource {
public:
    bool IsTextReady() const override { return false; }
    std::string GetTextLocalPath(const std::string&) const override { return {}; }
};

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

class NewProfileDataServiceTest : public ::testing::Test {
protected:
    NewProfileDataServiceTest() {
        _shell.World.Scenes().Register("Scenes/NewProfileScene.scene", [this](Platform::SceneBuildContext& context) {
            context.CreateRoot("NewProfileRoot");
            context.SetInstaller([this](Platform::DiContainer& container) {
                container.Bind<ProfileJournal>().FromInstance(_journal);
                container.BindInterfacesAndSelfTo<NewProfileDataService>().AsSingle();
                container.Bind<NewProfileNetService>().FromInstance(_net);
                container.Bind<NewProfileNavService>().AsSingle();
                container.BindInterfacesAndSelfTo<PlaceholderProfilePage>().AsSingle();
            });
        });
        auto& container = _shell.Container;
        container.Bind<Core::Services::User::UserService>().FromInstance(_users);
        container.Bind<Core::Services::Localization::LocalizationService>().FromInstance(_localization);
        container.Bind<Core::Services::Addressables::AccountAssetsService>().AsSingle();
        container.Bind<NewProfileService>().AsSingle();
        _shell.Start("DashboardV2Scene");
    }
    ~NewProfileDataServiceTest() override { _shell.Container.Dispose(); }

    NewProfileService& Service() { return _shell.Container.Resolve<NewProfileService>(); }
    void SignIn() {
        auto user = std::make_shared<Core::Models::UserModel>();
        user->Uuid = "own-uuid";
        _users.SetUser(user);
    }
    bool Open() { return _loop.RunUntil([&] { return _journal.Data != nullptr; }, 300); }
    bool Published(size_t count) { return _loop.RunUntil([&] { return _journal.Published.size() >= count; }, 300); }

    Platform::TestLoop _loop;
    LogCapture _log;
    TempDirectory _data;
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

TEST_F(NewProfileDataServiceTest, OpeningSignedOutDoesNothing) {
    Service().UserUuid = "kept";
    Service().OpenOwnProfile(ProfileBundle(true, 2, 3));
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
    EXPECT_EQ(info.SuccessCount, 45);
    EXPECT_EQ(info.AdventurePoints, 0);
    EXPECT_EQ(info.CollectionScore, 830);
    EXPECT_EQ(info.Rank, ERating::GOLD);
    EXPECT_EQ(info.RankPoints, 1600);
    EXPECT_FLOAT_EQ(info.EM, 1.5f);
    EXPECT_FALSE(info.CollectionStat.has_value());
    EXPECT_EQ(info.UserCosmeticInfo.AvatarId, "AVATAR_BLUE_KNIGHT");
    EXPECT_EQ(info.UserCosmeticInfo.FrameId, "FRAME_GOLD");
    EXPECT_EQ(info.UserCosmeticInfo.InsigniaLevel, 2);
}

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
    ASSERT_TRUE(_loop.RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 300));
    _loop.StepFrames(10);
    ASSERT_EQ(_journal.Published.size(), 1u);
    EXPECT_EQ(_journal.Published.front()->UserLevel, 8);
}

TEST_F(NewProfileDataServiceTest, ThePrivateFlagIsSentThenThePlayerRefreshed_AQuickSecondCancelsTheFirstsRefresh) {
    SignIn();
    _net.Replies = {Profile(12, Gold(), 2)};
    Service().OpenOwnProfile(std::nullopt);
    ASSERT_TRUE(Open() && Published(1));
    _journal.Data->UpdateRestrictedProfile(true);
    _journal.Data->UpdateRestrictedProfile(false);
    _loop.StepFrames(20);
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
    EXPECT_EQ(closes, 2) << "whether the overlay was open or not";
    subscription.Dispose();
}

}  // namespace
}  // namespace VMR::Tests
