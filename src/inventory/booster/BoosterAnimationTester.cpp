/*
 * Starts looks by index and keeps one cancellation source for the latest run. Construct must come
 * first, since it supplies the manager and the libraries; each run then renews the source, and a
 * skip or the object's end cancels it.
 */
#include "inventory/booster/BoosterAnimationTester.h"

#include <string>
#include <vector>

#include "inventory/opening/BoosterAnimationLibrary.h"
#include "inventory/booster/BoosterAnimationManager.h"
#include "platform/app/Application.h"
#include "utils/env/EnvUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Transition::BoosterAnimation::Logic {

using Utils::Extensions::CancellationTokenSourceExtensions;
using Utils::Logging::Log;

void BoosterAnimationTester::Construct(BoosterAnimationManager& manager, Asset::BoosterAnimationLibrary& boosters,
                                       Asset::ChestAnimationLibrary& chests) {
    _manager = &manager;
    _boosters = &boosters;
    _chests = &chests;
    // Clearing first keeps a repeated Construct from leaving two skip subscriptions; unlike
    // Dispose, Clear leaves the collection usable.
    _subscriptions.Clear();
    _subscriptions.Add(manager.SkipButtonClickEvent().Subscribe([this](const Platform::Unit&) { CancelAnimation(); }));
}

BoosterAnimationTester::~BoosterAnimationTester() {
    // The subscription goes first, because its callback captures this object.
    _subscriptions.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_source);
}

bool BoosterAnimationTester::IsAllowed() { return Platform::Application::IsEditor() && !Utils::Env::EnvUtils::IsLive(); }

Platform::CancellationToken BoosterAnimationTester::Renew() {
    _source = CancellationTokenSourceExtensions::Renew(_source);
    return _source->Token();
}

bool BoosterAnimationTester::RunBoosterAnimation(int index) {
    // A missing library yields an empty list, so the range check rejects every index before the
    // pointer is used. With three keys, 0 to 2 pass.
    const std::vector<std::string> keys = _boosters ? _boosters->BoosterAnimationKeys() : std::vector<std::string>{};
    if (!_manager || index < 0 || index >= static_cast<int>(keys.size())) {
        Log::Error("No booster animation at index " + std::to_string(index), LOG);
        return false;
    }
    const auto* parameters = _boosters->GetBoosterAnimationByKey(keys[static_cast<size_t>(index)]);
    if (!parameters) return false;
    // True makes the manager set card count and backdrop itself. Forget lets the call return at
    // once, so the result means started, not finished.
    _manager->RunAnimationAsync(*parameters, CardCount, Renew(), true).Forget();
    return true;
}

bool BoosterAnimationTester::RunChestAnimation(int index) {
    const std::vector<std::string> keys = _chests ? _chests->ChestAnimationKeys() : std::vector<std::string>{};
    if (!_manager || index < 0 || index >= static_cast<int>(keys.size())) {
        Log::Error("No chest animation at index " + std::to_string(index), LOG);
        return false;
    }
    const auto* parameters = _chests->GetChestAnimationByKey(keys[static_cast<size_t>(index)]);
    if (!parameters) return false;
    // The parameter type selects the chest overload, which takes its parameters by value.
    _manager->RunAnimationAsync(*parameters, CardCount, Renew()).Forget();
    return true;
}

void BoosterAnimationTester::CancelAnimation() {
    // Before the first run there is no source, and the call does nothing.
    if (_source) _source->Cancel();
}

void BoosterAnimationTester::OnDestroy() {
    _subscriptions.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_source);
}

}  // namespace VMR::Core::Scenes::Transition::BoosterAnimation::Logic
