#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "cards/chests/OpeningResultBundle.h"
#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class Scene;
}
namespace VMR::Core::Services::Navigation {
class NavigationService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Scenes::Transition::Loading {
class LoadingService;
}
namespace VMR::Core::Scenes::Transition::Inbox::Services {
class AcknowledgeNetService;
}
namespace VMR::Core::Scenes::Transition::NewReward::Service {
class NewRewardService;
}
namespace VMR::Core::Scenes::Transition::CollectionProgress {
class CollectionProgressService;
}
namespace VMR::Core::Scenes::Transition::CardSingleOverview {
class CardSingleOverviewService;
}

namespace VMR::Core::Scenes::Transition::OpeningResult {

class GridBoosterController;
class OpeningPoolEntry;
class OpeningResultUIController;

// The end of every chest opening: the card rewards, the summary of the cards obtained until its button,
// the other rewards, then the collection progress started and the scene removed. The opening's content
// is acknowledged when the scene unloads.
class OpeningResultManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "Opening";
    static constexpr std::string_view SCENE = "OpeningResultScene";
    using BundlePtr = std::shared_ptr<Main::Loot::Models::OpeningResultBundle>;
    using Rewards = std::vector<Services::Cards::NewRewardModelPtr>;

    using Inject = Platform::Deps<Services::Navigation::NavigationService, Services::Localization::LocalizationService,
                                  Loading::LoadingService, Services::Audio::AudioService, Inbox::Services::AcknowledgeNetService,
                                  NewReward::Service::NewRewardService, CollectionProgress::CollectionProgressService,
                                  CardSingleOverview::CardSingleOverviewService, OpeningResultUIController, GridBoosterController>;
    OpeningResultManager(Services::Navigation::NavigationService& nav, Services::Localization::LocalizationService& localization,
                         Loading::LoadingService& loading, Services::Audio::AudioService& audio,
                         Inbox::Services::AcknowledgeNetService& acknowledge, NewReward::Service::NewRewardService& rewards,
                         CollectionProgress::CollectionProgressService& progress, CardSingleOverview::CardSingleOverviewService& overview,
                         OpeningResultUIController& ui, GridBoosterController& booster);
    ~OpeningResultManager() override;

    void Initialize() override;
    void Dispose() override;

    // Card rewards (random or specific cards) and the others, each in the bundle's order.
    static void SplitRewards(const Rewards& all, Rewards& cardRewards, Rewards& otherRewards);
    // "<color=#0DE1F4>+{count}</color> {word}".
    static std::string TotalText(int count, const std::string& cardWord);

private:
    Platform::Task<> RunAsync(Platform::CancellationToken token);
    void ShowSummary(std::string_view buttonKey);
    void SubscribeCardClick(OpeningPoolEntry& entry);
    // This very scene goes, never a copy opened under the same name meanwhile.
    void RemoveOwnScene();
    // Runs past the manager's end: it holds only the global service and its own source.
    static Platform::Task<> AcknowledgeAsync(Inbox::Services::AcknowledgeNetService& acknowledge, std::string uuid,
                                             std::shared_ptr<Platform::CancellationTokenSource> source);

    Services::Navigation::NavigationService& _nav;
    Services::Localization::LocalizationService& _localization;
    Loading::LoadingService& _loading;
    Services::Audio::AudioService& _audio;
    Inbox::Services::AcknowledgeNetService& _acknowledge;
    NewReward::Service::NewRewardService& _rewards;
    CollectionProgress::CollectionProgressService& _progress;
    CardSingleOverview::CardSingleOverviewService& _overview;
    Platform::Handle<OpeningResultUIController> _ui;
    Platform::Handle<GridBoosterController> _booster;
    Platform::Handle<Platform::Scene> _scene;
    BundlePtr _bundle;
    std::vector<std::shared_ptr<Services::Cards::CardModel>> _models;
    std::vector<Platform::Handle<OpeningPoolEntry>> _clickableEntries;
    std::unique_ptr<Platform::CancellationTokenSource> _tokenSource;
    // The acknowledgement outlives the scene; its source stays with the service that sends it.
    std::shared_ptr<Platform::CancellationTokenSource> _tokenSourceAck;
    Platform::CompositeDisposable _disposables;
    bool _disposed = false;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Transition::OpeningResult
