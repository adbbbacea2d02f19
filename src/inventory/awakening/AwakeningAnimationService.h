#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Cards {
class CardModel;
}
namespace VMR::Core::Services::Navigation {
class NavigationService;
}

namespace VMR::Core::Scenes::Transition::AwakeningAnimations {

// Opens the awakening reveal of one card, keeps the card and the caller's token where the overlay's
// manager reads them when its scene starts, waits for the end flag (the last step, a skip, a stop) or the
// caller's cancellation, then removes the overlay. The last card and token stay after a run.
class AwakeningAnimationService {
public:
    static constexpr std::string_view LOG = "AwakeningAnimationService";
    static constexpr std::string_view SCENE_NAME = "AwakeningAnimationScene";
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;

    using Inject = Platform::Deps<Services::Navigation::NavigationService>;
    explicit AwakeningAnimationService(Services::Navigation::NavigationService& nav) : _nav(&nav) {}
    virtual ~AwakeningAnimationService() = default;
    AwakeningAnimationService(const AwakeningAnimationService&) = delete;
    AwakeningAnimationService& operator=(const AwakeningAnimationService&) = delete;

    // Completes once the overlay is removed again, or at once when the navigation does not hold it.
    virtual Platform::Task<> RunAnimation(CardPtr model, Platform::CancellationToken token);
    void StopAnimation() { _endAnimation = true; }

    const CardPtr& CurrentModel() const { return _currentModel; }
    const Platform::CancellationToken& CurrentToken() const { return _currentToken; }
    bool IsEnding() const { return _endAnimation; }

private:
    Services::Navigation::NavigationService* _nav;
    CardPtr _currentModel;
    Platform::CancellationToken _currentToken;
    bool _endAnimation = false;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Transition::AwakeningAnimations
