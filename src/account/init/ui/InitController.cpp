/*
 * Shows or hides the still logo and times the sound cue as two cancellable waits in a row.
 */
#include "account/init/ui/InitController.h"

#include "account/init/InitAnimationParams.h"
#include "platform/task/Awaiters.h"

namespace VMR::Core::Scenes::Main::Init::UI {

void InitController::SetImageActivated(bool activated) {
    if (auto* image = _image.Get()) image->GetGameObject().SetActive(activated);
}

Platform::Task<> InitController::PlayAudioAsync(const Logic::InitAnimationParams& initParam, Platform::CancellationToken token) {
    // Both values are copied before the first wait, so initParam is not touched after it; a value
    // of 0 or less skips its wait.
    const float delay = initParam.AudioDelay;
    const float duration = initParam.AudioDuration;
    if (delay > 0.0f) co_await Platform::Delay(delay, token);
    if (duration > 0.0f) co_await Platform::Delay(duration, token);
}

}  // namespace VMR::Core::Scenes::Main::Init::UI
