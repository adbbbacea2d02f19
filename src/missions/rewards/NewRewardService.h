#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "cards/rewards/NewRewardModel.h"
#include "contracts/common/CommonEnums.h"
#include "missions/rewards/ExpInfoModel.h"
#include "missions/rewards/RankInfoModel.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::DTO::TcgGameplay {
struct ApiMessage;
}
namespace VMR::DTO::TcgApi {
struct FGrantedReward;
struct FPotentialReward;
}  // namespace VMR::DTO::TcgApi
namespace VMR::Core::Services::Navigation {
class NavigationService;
}
namespace VMR::Core::Services::Network {
class WebSocketService;
}
namespace VMR::Core::Services::Cards {
class RewardDisplayService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View {
class PlayBlastsLibrary;
}

namespace VMR::Core::Scenes::Transition::NewReward::Service {

// The shared overlay that tells the player what they have just received: holds the request on show as
// observable state, opens and closes "NewRewardScene" and waits until its logic reports the player is
// through. Blast unlocks pushed on the API socket become reward lists of their own.
class NewRewardService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewRewardService";
    static constexpr std::string_view SCENE = "NewRewardScene";
    using Models = std::vector<Services::Cards::NewRewardModelPtr>;
    using ExpPtr = std::shared_ptr<Logic::ExpInfoModel>;
    using RankPtr = std::shared_ptr<Logic::RankInfoModel>;
    // Types outside this order come first, in the caller's order.
    static constexpr std::array<DTO::TcgCommon::RewardType, 5> REWARD_SORT_ORDER = {
        DTO::TcgCommon::RewardType::CHESTS, DTO::TcgCommon::RewardType::SPECIFIC_CARDS, DTO::TcgCommon::RewardType::COSMETICS,
        DTO::TcgCommon::RewardType::CURRENCIES, DTO::TcgCommon::RewardType::ATOMICS};

    using Inject = Platform::Deps<Services::Navigation::NavigationService, Services::Network::WebSocketService,
                                  Services::Cards::RewardDisplayService, Services::Localization::LocalizationService,
                                  Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary>;
    NewRewardService(Services::Navigation::NavigationService& nav, Services::Network::WebSocketService& ws,
                     Services::Cards::RewardDisplayService& mapper, Services::Localization::LocalizationService& localization,
                     Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary& libBlasts);
    ~NewRewardService() override;

    void Initialize() override;
    void Dispose() override;

    // Null when nothing of that kind is on screen. Subscribers get the current value at once.
    Platform::ReactiveProperty<std::shared_ptr<Models>>& RewardsRx() { return _rewardsRx; }
    Platform::ReactiveProperty<ExpPtr>& ExpRx() { return _expRx; }
    Platform::ReactiveProperty<RankPtr>& RankRx() { return _rankRx; }
    bool IsOpen() const { return _isOpen; }
    void SetIsOpen(bool open) { _isOpen = open; }

    // Each completes when the player is through, or at once when the request is dropped (a list while
    // another shows, a null or empty list).
    Platform::Task<> DisplayRewardsAsync(Models rewards, Platform::CancellationToken token, bool autoClose = true);
    Platform::Task<> DisplayRewardsAsync(std::vector<DTO::TcgApi::FGrantedReward> rewards, Platform::CancellationToken token,
                                         bool autoClose = true);
    Platform::Task<> DisplayRewardsAsync(std::vector<DTO::TcgApi::FPotentialReward> rewards, Platform::CancellationToken token,
                                         bool autoClose = true);
    Platform::Task<> DisplayExpAsync(ExpPtr exp, Platform::CancellationToken token, bool autoClose);
    Platform::Task<> DisplayRankAsync(RankPtr rank, Platform::CancellationToken token, bool autoClose);

    void Open();
    void Clear();
    Platform::Task<> WaitForNextAsync(Platform::CancellationToken token);
    // Called by the overlay's logic when the player has gone through the display.
    void Next();
    void Close();

private:
    void OnApiMessageReceived(const DTO::TcgGameplay::ApiMessage& message);
    // A copy in display order, without empty entries.
    Models SortForDisplay(const Models& rewards) const;
    // The overlay's add once the removal asked for by a Close is done: the navigation refuses the name until then.
    Platform::Task<> AddAfterRemovalAsync(uint64_t sceneChange);
    Platform::Task<> RemoveSceneAsync(Platform::Task<> previousRemoval);
    // Ends a display whose caller stopped waiting, at the player's tap, as the caller's wait would have.
    Platform::Task<> FinishAtTapAsync(uint64_t display);

    Services::Navigation::NavigationService& _nav;
    Services::Network::WebSocketService& _ws;
    Services::Cards::RewardDisplayService& _mapper;
    Services::Localization::LocalizationService& _localization;
    Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary& _libBlasts;
    Platform::ReactiveProperty<std::shared_ptr<Models>> _rewardsRx;
    Platform::ReactiveProperty<ExpPtr> _expRx;
    Platform::ReactiveProperty<RankPtr> _rankRx;
    bool _isOpen = false;
    bool _autoClose = true;
    bool _hasNexted = false;
    bool _disposed = false;
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    Platform::CompositeDisposable _lifeDisposables;
    Utils::Logging::Log _log{LOG};
    // Counts the Clear calls: a wait knows whether what it waits for is still the value on screen.
    uint64_t _display = 0;
    // Counts the Open and Close calls: a delayed add knows whether a later call overtook it.
    uint64_t _sceneChanges = 0;
    // The removals asked for by Close, chained; a default task counts as done.
    Platform::Task<> _removal;
    // Cancelled at the disposal: every wait and scene step still pending ends at its next test.
    Platform::CancellationTokenSource _lifetime;
};

}  // namespace VMR::Core::Scenes::Transition::NewReward::Service
