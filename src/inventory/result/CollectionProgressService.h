#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "cards/chests/CardChestOpeningStatsModel.h"
#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Navigation {
class NavigationService;
}

namespace VMR::Core::Scenes::Transition::CollectionProgress {

// Shows the per-set collection progress of an opening in "CollectionProgressScene" and waits until the
// player is done with it. One request at a time: a request while the overlay is up is dropped.
class CollectionProgressService {
public:
    static constexpr std::string_view LOG = "CollectionProgressService";
    static constexpr std::string_view SCENE = "CollectionProgressScene";
    using Stats = std::vector<Main::Loot::Models::CardChestOpeningStatsModel>;
    using StatsPtr = std::shared_ptr<const Stats>;

    using Inject = Platform::Deps<Services::Navigation::NavigationService>;
    explicit CollectionProgressService(Services::Navigation::NavigationService& nav);

    Platform::ReadOnlyReactiveProperty<StatsPtr> StatsRx() const { return _statsRx.AsReadOnly(); }
    bool IsOpen() const { return _isOpen; }

    Platform::Task<> DisplayCollectionProgressAsync(Stats data, Platform::CancellationToken token = {}, bool autoClose = true);
    Platform::Task<> WaitForNextAsync(Platform::CancellationToken token);
    void Open();
    void Close();
    void Next() { _hasNexted = true; }
    void Clear() { _statsRx.SetValue(nullptr); }

private:
    // Adds the scene; one that navigation refused or could not load closes the service, or every later
    // request of the run would be dropped behind an overlay that never came.
    Platform::Task<> AddSceneAsync();

    Services::Navigation::NavigationService& _nav;
    Platform::ReactiveProperty<StatsPtr> _statsRx;
    bool _isOpen = false;
    bool _autoClose = true;
    bool _hasNexted = false;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Transition::CollectionProgress
