/*
 * Runs one overlay request from opening to closing. The request opens the scene, publishes the
 * statistics for the scene's manager and then waits on a flag that Next raises. The open flag and
 * the published list together mark the service as busy.
 */
#include "inventory/result/CollectionProgressService.h"

#include <exception>
#include <functional>
#include <string>

#include "shell/navigation/NavigationService.h"

namespace VMR::Core::Scenes::Transition::CollectionProgress {

using namespace Platform;

CollectionProgressService::CollectionProgressService(Services::Navigation::NavigationService& nav) : _nav(nav) {}

Task<> CollectionProgressService::DisplayCollectionProgressAsync(Stats data, CancellationToken token, bool autoClose) {
    if (_isOpen || _statsRx.Value()) co_return;
    Open();
    // A refused add has already closed the service: nothing to wait for.
    if (!_isOpen) co_return;
    // Published only after the open succeeded or is still pending, so a scene refused at once
    // receives no data.
    _statsRx.SetValue(std::make_shared<const Stats>(std::move(data)));
    // Without automatic closing the caller has to call Close, or later requests are dropped.
    _autoClose = autoClose;
    Task<> wait = WaitForNextAsync(std::move(token));
    co_await wait;
}

Task<> CollectionProgressService::WaitForNextAsync(CancellationToken token) {
    // Cleared so that a Next left from an earlier request cannot end this wait.
    _hasNexted = false;
    std::function<bool()> done = [this, owner = Platform::LifetimeOf(*this)] { return owner.HasGone() || _hasNexted; };
    co_await WaitUntil(done, std::move(token));
    if (_autoClose && _isOpen) Close();
}

void CollectionProgressService::Open() {
    _isOpen = true;
    AddSceneAsync().Forget();
}

Task<> CollectionProgressService::AddSceneAsync() {
    bool added = true;
    Task<> add = _nav.AddTransitionSceneAsync(std::string(SCENE));
    try {
        co_await add;
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        _log.Error(std::string("The collection progress could not be shown: ") + error.what());
        added = false;
    }
    if (added && !_nav.IsTransitionSceneLoaded(SCENE)) {
        _log.Error("The collection progress overlay was refused.");
        added = false;
    }
    if (added || !_isOpen) co_return;
    Close();
    // Close does not release the waiting request, so the flag is raised here; with the service
    // already closed, the waiter does not close it again.
    _hasNexted = true;
}

void CollectionProgressService::Close() {
    Clear();
    _isOpen = false;
    _nav.RemoveTransitionSceneAsync(std::string(SCENE)).Forget();
}

}  // namespace VMR::Core::Scenes::Transition::CollectionProgress
