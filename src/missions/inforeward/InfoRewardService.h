#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "cards/rewards/NewRewardModel.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Navigation {
class NavigationService;
}

namespace VMR::Core::Scenes::Transition::InfoReward::UI {

// Opens the reward detail overlay for one reward and holds the reward it shows. The overlay scene is
// added by the first request and stays loaded, its panel hidden between requests, until the next
// main-scene change removes it.
// A LifetimeOwner as well: tests make it by hand, and an add must not resume into it once disposed.
class InfoRewardService : public Platform::IInitializable, public Platform::IDisposable, public Platform::LifetimeOwner {
public:
    static constexpr std::string_view LOG = "InfoRewardService";
    using RewardPtr = Services::Cards::NewRewardModelPtr;

    using Inject = Platform::Deps<Services::Navigation::NavigationService>;
    explicit InfoRewardService(Services::Navigation::NavigationService& nav) : _nav(nav) {}
    ~InfoRewardService() override;

    void Initialize() override;
    void Dispose() override;

    // Null while the panel is hidden; a subscriber gets the current reward at once.
    Platform::ReadOnlyReactiveProperty<RewardPtr> DisplayRewardRx() const { return _displayRewardRx.AsReadOnly(); }

    // Shows the reward, or hides the panel for null.
    void DisplayInfoReward(RewardPtr reward);
    void OnMainSceneChange();

private:
    Platform::Task<> AddSceneAsync(uint64_t generation);

    Services::Navigation::NavigationService& _nav;
    bool _isSceneLoaded = false;
    Platform::ReactiveProperty<RewardPtr> _displayRewardRx;
    // The removal started by the last main-scene change: until it has run the navigation still holds the
    // name and refuses to add the scene again.
    Platform::Task<> _removal;
    // Counts main-scene changes, so an add still waiting for a removal knows a later change undid it.
    uint64_t _generation = 0;
    Platform::CompositeDisposable _lifeDisposables;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Transition::InfoReward::UI
