/*
 * Starts and stops the awakening reveal by hand for the current card. A start takes a renewed
 * cancellation source and hands its token to the service without waiting for the run. The same
 * source is cancelled and disposed with the component, so a run started here is told to stop when
 * the tester goes.
 */
#include "inventory/awakening/AwakeningAnimationTester.h"

#include "cards/CardModel.h"
#include "inventory/awakening/AwakeningAnimationService.h"
#include "platform/app/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/task/Task.h"
#include "utils/env/EnvUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Transition::AwakeningAnimations {

using Utils::Extensions::CancellationTokenSourceExtensions;
using Utils::Logging::Log;

AwakeningAnimationTester::~AwakeningAnimationTester() { CancellationTokenSourceExtensions::CancelAndDispose(_source); }

bool AwakeningAnimationTester::IsAllowed() { return Platform::Application::IsEditor() && !Utils::Env::EnvUtils::IsLive(); }

AwakeningAnimationTester* AwakeningAnimationTester::AddTo(Platform::GameObject& object) {
    return IsAllowed() ? &object.AddComponent<AwakeningAnimationTester>() : nullptr;
}

bool AwakeningAnimationTester::RunAnimation() {
    if (!_service || !CurrentCard) {
        Log::Error("No card to reveal", LOG);
        return false;
    }
    // The result replaces the stored source, so the token handed out next belongs to the source
    // that teardown cancels.
    _source = CancellationTokenSourceExtensions::Renew(_source);
    _service->RunAnimation(CurrentCard, _source->Token()).Forget();
    return true;
}

void AwakeningAnimationTester::StopAnimation() {
    // Stopping goes through the service alone; _source keeps its state.
    if (_service) _service->StopAnimation();
}

void AwakeningAnimationTester::OnDestroy() { CancellationTokenSourceExtensions::CancelAndDispose(_source); }

}  // namespace VMR::Core::Scenes::Transition::AwakeningAnimations
