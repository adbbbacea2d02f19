#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cards/rewards/NewRewardModel.h"
#include "missions/rewards/ExpInfoModel.h"
#include "missions/rewards/IRankIcons.h"
#include "missions/rewards/RankInfoModel.h"
#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Transition::NewReward::Service {
class NewRewardService;
}
namespace VMR::Core::Services::Cards {
class RewardDisplayService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Systems::Video {
class VideosSystem;
}
namespace VMR::Core::Scenes::Transition::NewReward::UI {
class ExpUIController;
class NewRewardUIController;
class RankUIController;
}  // namespace VMR::Core::Scenes::Transition::NewReward::UI

namespace VMR::Core::Scenes::Transition::NewReward::Logic {

// The logic of the reward overlay: shows what the service holds (a reward list page by page with a closing
// recap, an experience gain with its animated level bar, or a rank change with its rank-up video), moves on
// at each tap on the overlay, and tells the service when the player is through.
class NewRewardManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewRewardManager";
    static constexpr int MAX_SOLO_DISPLAY = 5;
    static constexpr float LEVEL_BAR_SECONDS = 0.8f;
    static constexpr std::string_view RANK_UP_VIDEO_PREFIX = "ui-rank-up-";
    static constexpr std::string_view SHIELD_TOOLTIP_TOP_KEY = "play/victory/mmr-shield/tooltip/top";
    static constexpr std::string_view SHIELD_TOOLTIP_BOTTOM_KEY = "play/victory/mmr-shield/tooltip/bottom";
    static constexpr std::string_view BLAST_UNLOCK_KEY = "entity/blast/{0}/unlock/level-{1}";

    using Models = std::vector<Services::Cards::NewRewardModelPtr>;
    using ExpPtr = std::shared_ptr<ExpInfoModel>;
    using RankPtr = std::shared_ptr<RankInfoModel>;

    using Inject = Platform::Deps<Service::NewRewardService, Services::Cards::RewardDisplayService,
                                  Services::Localization::LocalizationService, IRankIcons,
                                  Systems::Video::VideosSystem, UI::NewRewardUIController, UI::ExpUIController,
                                  UI::RankUIController>;
    NewRewardManager(Service::NewRewardService& service, Services::Cards::RewardDisplayService& display,
                     Services::Localization::LocalizationService& localization, IRankIcons& rank,
                     Systems::Video::VideosSystem& videos, UI::NewRewardUIController& ui, UI::ExpUIController& uiExp,
                     UI::RankUIController& uiRank);
    ~NewRewardManager() override;

    void Initialize() override;
    void Dispose() override;

    void DisplayExp(const ExpPtr& exp);
    // Touches only the view after its first wait, so the scene may go while it runs.
    Platform::Task<> DisplayExpAsync(ExpPtr exp, Platform::CancellationToken token);
    void DisplayRank(const RankPtr& rank);
    void OnRewardsUpdate(const std::shared_ptr<Models>& rewards);
    void DisplayReward(const Services::Cards::NewRewardModelPtr& reward);
    void DisplayRecap(const Models& rewards);
    void OnNext();

private:
    void ShowVideoRenderer(bool show);

    Service::NewRewardService& _service;
    Services::Cards::RewardDisplayService& _display;
    Services::Localization::LocalizationService& _localization;
    IRankIcons& _rank;
    Systems::Video::VideosSystem& _videos;
    Platform::Handle<UI::NewRewardUIController> _ui;
    Platform::Handle<UI::ExpUIController> _uiExp;
    Platform::Handle<UI::RankUIController> _uiRank;
    std::unique_ptr<Platform::CancellationTokenSource> _expToken;
    Platform::CompositeDisposable _lifeDisposables;
    int _rewardIndex = 0;
    bool _hasSeenRecap = false;
    // The rank-up video this scene played; released when the scene goes.
    std::string _rankUpVideoKey;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Transition::NewReward::Logic
