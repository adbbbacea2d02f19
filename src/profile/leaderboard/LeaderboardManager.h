/*
 * Declares the class that runs the leaderboard screen. Server records come in through the network
 * services, are turned into shared row models by the ParseToRankModelAsync family together with
 * sprites kept in the maps at the end of the class, and go on to the UI controllers. Loading and
 * countdown are separate tasks, each with a token source to go with it. The loaded records sit in
 * optional fields shared by the steps, so a step that reads one depends on the step that fills it
 * having finished.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "contracts/api/records/FLeaderboardGlobalData.h"
#include "contracts/api/records/FLeaderboardRewardsPreview.h"
#include "contracts/api/records/FLeaderboardUser.h"
#include "contracts/api/records/FUserProfileStatsV2.h"
#include "contracts/common/CommonEnums.h"
#include "platform/di/Di.h"
#include "platform/math/Color.h"
#include "platform/render/Texture.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "profile/leaderboard/LeaderboardModels.h"
#include "utils/DateTime.h"

namespace VMR::Core::Services::Addressables {
// Forward declarations are enough here because the class holds these services only by reference. A
// source file that calls into one must include its header.
class AccountAssetsService;
class AddressablesService;
class IconLibrary;
}  // namespace VMR::Core::Services::Addressables
namespace VMR::Core::Services::Cards {
class RewardDisplayService;
}
namespace VMR::Core::Services::Layout {
class LayoutService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Navigation {
class NavigationService;
}
namespace VMR::Core::Services::Rank {
class RankService;
}
namespace VMR::Core::Services::Time {
class TimeService;
}
namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Scenes::Transition::Profile::Service {
class NewProfileNetService;
}
namespace VMR::Core::Scenes::Main::Leaderboard::Service {
class LeaderboardNetService;
}
namespace VMR::Core::Scenes::Main::Leaderboard::UI {
class LeaderboardRewardsController;
class LeaderboardUIController;
}  // namespace VMR::Core::Scenes::Main::Leaderboard::UI

namespace VMR::Core::Scenes::Main::Leaderboard::Logic {

class RankBackgroundLibrary;
class RankColorLibrary;

// The weekly leaderboard screen: loads the player's tier and statistics, the global data, the reward
// preview, the podium and the top list at once, fills the views as each arrives, builds the reward tab
// once all are in, counts down to the next snapshot and switches between the two views.
class LeaderboardManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "Leaderboard";
    static constexpr int TOP_LIMIT = 100;
    static constexpr int PODIUM_SIZE = 3;
    static constexpr double COOLDOWN_SECONDS = 1.0;
    // Red, green and blue as two hex digits each: DD is 221, B2 is 178 and 7B is 123.
    static constexpr const char* PLAYER_TITLE_COLOR = "#DDB27B";
    // Colours this close to white (sum of the squared channel differences) count as white.
    static constexpr float WHITE_TOLERANCE = 9.99999944e-11f;

    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    using RankModels = std::vector<Model::RankModelPtr>;

    using Inject = Platform::Deps<Services::Navigation::NavigationService, UI::LeaderboardUIController, Service::LeaderboardNetService,
                                  Services::User::UserService, Services::Addressables::AccountAssetsService,
                                  Services::Addressables::AddressablesService, Services::Localization::LocalizationService,
                                  Transition::Profile::Service::NewProfileNetService, Services::Cards::RewardDisplayService,
                                  Services::Rank::RankService, Services::Addressables::IconLibrary, RankColorLibrary, RankBackgroundLibrary,
                                  Services::Time::TimeService, Services::Layout::LayoutService, UI::LeaderboardRewardsController>;
    // The parameters stand in the same order as the types in Inject, so a new dependency belongs
    // at the same place in both. The manager keeps references and owns none of these objects; each
    // must outlive it.
    LeaderboardManager(Services::Navigation::NavigationService& nav, UI::LeaderboardUIController& leaderboardController,
                       Service::LeaderboardNetService& net, Services::User::UserService& user,
                       Services::Addressables::AccountAssetsService& asset, Services::Addressables::AddressablesService& addressablesService,
                       Services::Localization::LocalizationService& localization, Transition::Profile::Service::NewProfileNetService& profilNet,
                       Services::Cards::RewardDisplayService& rewardService, Services::Rank::RankService& rankService,
                       Services::Addressables::IconLibrary& icon, RankColorLibrary& rankColor, RankBackgroundLibrary& backgroundLibrary,
                       Services::Time::TimeService& time, Services::Layout::LayoutService& layout,
                       UI::LeaderboardRewardsController& leaderboardRewardsController);
    ~LeaderboardManager() override;

    // Returns nothing, so a caller cannot wait for the data through it; LoadingTask gives the
    // handle to await.
    void Initialize() override;
    void Dispose() override;

    void OnSwitchView();
    void OnBackClicked();
    // Answers directly instead of through a task, so it can only reflect what has been loaded when
    // it is called.
    bool GetIsRanked() const;
    // Returns a string of its own, so the two views need to stay valid only for the duration of
    // the call.
    static std::string SetColorText(std::string_view color, std::string_view text);
    // True when the two colours are the same within the white tolerance.
    static bool SameColor(Platform::Color a, Platform::Color b);

    // The loading, for tests that await it: ended once the reward tab is built, or at its first missing result.
    const Platform::Task<>& LoadingTask() const { return _loadingTask; }
    // The reference is to the field itself: it must not outlive the manager, and once another
    // countdown is assigned it reads that one.
    const Platform::Task<>& CooldownTask() const { return _taskCooldown; }

    // The record is taken by value so that the task can keep it while sprites load; a reference
    // could dangle once the caller has moved on.
    Platform::Task<Model::RankModelPtr> ParseToRankModelAsync(DTO::TcgApi::FLeaderboardUser user);
    // Delivers the rows as one vector, so an awaiting caller sees none of them until the whole
    // list is ready.
    Platform::Task<RankModels> ParseToRankModelListAsync(std::vector<DTO::TcgApi::FLeaderboardUser> users);

private:
    Platform::Task<> InitializeAsync(Platform::CancellationToken token);
    // The result has no empty state, unlike the row lists below, so the value alone cannot tell a
    // missing tier from a real one.
    Platform::Task<DTO::TcgCommon::ERating> GetPlayerCurrentERatingAsync(Platform::CancellationToken token);
    Platform::Task<> GetAndSetTop3RanksAsync(Platform::CancellationToken token);
    // The optional keeps two outcomes apart: no list at all, and a list with zero rows. Check it
    // before reading the vector.
    Platform::Task<std::optional<RankModels>> GetTop3RankAsync(Platform::CancellationToken token);
    Platform::Task<> GetAndSetTop100RanksAsync(Platform::CancellationToken token);
    // Yields row models, not an ERating, with the same optional result as the podium's loader.
    Platform::Task<std::optional<RankModels>> GetRatingAsync(Platform::CancellationToken token);
    // Any record that reads as a leaderboard user; no row when it does not.
    template <class T>
    Platform::Task<Model::RankModelPtr> ParseToRankModelAsync(T record, std::nullptr_t);
    // Hands the row to the callback, since the task itself carries no value. A literal nullptr as
    // second argument picks the overload above by exact match, although std::function could be
    // built from it too; a lambda picks this one.
    template <class T>
    Platform::Task<> ParseToRankModelAsync(T record, std::function<void(Model::RankModelPtr)> callback);
    // The three sprite getters take no token, so a cancelled load does not reach them through
    // their arguments. The pointer may be null, as absent sprites are kept too.
    Platform::Task<SpritePtr> GetUserAvatarAsync(std::string id);
    Platform::Task<SpritePtr> GetUserFrameAsync(std::string id);
    Platform::Task<SpritePtr> GetSASpriteAsync(std::string key);
    Platform::Task<bool> InitializeRewardTabAsync(Platform::CancellationToken token);
    Platform::Task<> InitRewardModelsAsync(Platform::CancellationToken token);
    // Not a task, so whatever it shows has to be loaded before the call.
    void InitRewardHeader();
    Platform::Task<> RefreshCooldownAsync(Utils::DateTime nextSnapshotAt, Platform::CancellationToken token);
    void ShowHeader(const std::string& title);
    // Being const, it cannot use operator[] on _localizedEratingNames, which would insert a
    // missing tier; a lookup there needs find or at.
    std::string RankNameText(DTO::TcgCommon::ERating rating) const;

    Services::Navigation::NavigationService& _nav;
    UI::LeaderboardUIController& _leaderboardController;
    Service::LeaderboardNetService& _net;
    Services::User::UserService& _user;
    Services::Addressables::AccountAssetsService& _asset;
    Services::Addressables::AddressablesService& _addressablesService;
    Services::Localization::LocalizationService& _localization;
    Transition::Profile::Service::NewProfileNetService& _profilNet;
    Services::Cards::RewardDisplayService& _rewardService;
    Services::Rank::RankService& _rankService;
    // Held for the tier rows; they draw nothing from it.
    Services::Addressables::IconLibrary& _icon;
    RankColorLibrary& _rankColor;
    RankBackgroundLibrary& _backgroundLibrary;
    Services::Time::TimeService& _time;
    Services::Layout::LayoutService& _layout;
    UI::LeaderboardRewardsController& _leaderboardRewardsController;

    // Every sprite of the visit by identifier, an absent one included, so none is loaded twice once in.
    std::unordered_map<std::string, SpritePtr> _avatarSprites;
    // Apart from the avatars, so that an avatar and a frame with the same identifier do not
    // overwrite each other.
    std::unordered_map<std::string, SpritePtr> _frameSprites;
    std::unordered_map<std::string, SpritePtr> _saSprites;
    std::unique_ptr<Platform::CancellationTokenSource> _tokenSource;
    // Separate from _tokenSource so that the countdown can be cancelled while the loading goes on.
    std::unique_ptr<Platform::CancellationTokenSource> _leaderboardCooldownTokenSource;
    // BRONZE is also a real tier, so reading it here does not prove that the player's tier has
    // arrived.
    DTO::TcgCommon::ERating _currentPlayerERating = DTO::TcgCommon::ERating::BRONZE;
    std::string _playerViewHeaderTitle;
    std::string _globalViewHeaderTitle;
    // This and the next two records are empty until assigned. They arrive independently, so one
    // being present says nothing about the others.
    std::optional<DTO::TcgApi::FUserProfileStatsV2> _userProfileStats;
    std::optional<DTO::TcgApi::FLeaderboardGlobalData> _leaderboardGlobalData;
    std::optional<DTO::TcgApi::FLeaderboardRewardsPreview> _leaderboardReward;
    std::map<DTO::TcgCommon::ERating, std::string> _localizedEratingNames;
    Platform::Task<> _taskCooldown;
    Platform::Task<> _loadingTask;
    // Declared last and therefore destroyed first: members go in reverse order, the subscriptions
    // before the tasks, and those before the token sources and sprite maps.
    std::unique_ptr<Platform::CompositeDisposable> _subs;
};

}  // namespace VMR::Core::Scenes::Main::Leaderboard::Logic
