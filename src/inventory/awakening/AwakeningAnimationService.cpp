/*
 * Carries one card's reveal from opening the overlay to removing it. The card and token are stored
 * before the scene is added, because the overlay's manager reads them as it starts.
 */
#include "inventory/awakening/AwakeningAnimationService.h"

#include <exception>
#include <functional>
#include <string>

#include "cards/CardModel.h"
#include "platform/task/Awaiters.h"
#include "shell/navigation/NavigationService.h"

namespace VMR::Core::Scenes::Transition::AwakeningAnimations {

using namespace Platform;

Task<> AwakeningAnimationService::RunAnimation(CardPtr model, CancellationToken token) {
    // Clears the flag left by an earlier run, which would otherwise end the wait below at once.
    _endAnimation = false;
    _currentToken = token;
    _currentModel = std::move(model);
    bool added = true;
    Task<> add = _nav->AddTransitionSceneAsync(std::string(SCENE_NAME));
    try {
        co_await add;
    } catch (const OperationCanceledException&) {
        added = false;
    } catch (const std::exception& error) {
        _log.Error(std::string("The awakening overlay could not be shown: ") + error.what());
        added = false;
    }
    // Nothing would ever end a wait for an overlay the navigation does not hold.
    if (added && !_nav->IsTransitionSceneLoaded(SCENE_NAME)) {
        _log.Error("The awakening overlay was refused");
        added = false;
    }
    if (!added) co_return;
    // The owner is tested first, so the flag is not read from a service that has gone.
    std::function<bool()> ended = [this, owner = Platform::LifetimeOf(*this), token] { return owner.HasGone() || _endAnimation || token.IsCancellationRequested(); };
    co_await WaitUntil(ended);
    // The removal takes no token, so a cancelled run takes its overlay down too.
    Task<> remove = _nav->RemoveTransitionSceneAsync(std::string(SCENE_NAME));
    co_await remove;
}

}  // namespace VMR::Core::Scenes::Transition::AwakeningAnimations
