/*
 * Steps an image through a list of sprites as a coroutine, each sprite getting an equal share of
 * the duration. The delayed variant waits first and then runs the same playback with the same
 * token.
 */
#include "ui/pointer/Flipbook.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/Image.h"
#include "utils/extensions/TransformExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::UI {

using Utils::Logging::Log;

void Flipbook::Show(const std::shared_ptr<Platform::Sprite>& frame) {
    if (Platform::Image* image = _image.Get()) image->SetSprite(frame);
}

Platform::Task<> Flipbook::PlayAsync(float duration, Platform::CancellationToken token) {
    if (_frames.empty()) {
        Log::Error("Flip has no frame! (" + Utils::Extensions::TransformExtensions::GetHierarchyPath(GetTransform()) + ")",
                   LOG);
        co_return;
    }
    if (duration <= 0.0f) duration = MIN_DURATION;
    // Twelve frames over 0.6 seconds get 0.05 seconds each, the last one included.
    const double frameDuration = static_cast<double>(duration) / static_cast<double>(_frames.size());
    // The frames are copied: a scene may hand a new list while this one plays.
    const std::vector<std::shared_ptr<Platform::Sprite>> frames = _frames;
    Platform::Handle<Flipbook> self(this);
    // The first frame is set before the object is activated, so an old sprite does not show.
    Show(frames.front());
    GetGameObject().SetActive(true);
    for (const auto& frame : frames) {
        // A cancel seen here leaves the object active on its current frame.
        if (token.IsCancellationRequested()) {
            Log::Info("Flipbook has been canceled!", LOG);
            co_return;
        }
        Show(frame);
        co_await Platform::Delay(frameDuration, false, token);
        // The object may be destroyed during the wait, so the handle is checked before any member
        // is touched again.
        if (!self) co_return;
    }
    GetGameObject().SetActive(false);
}

Platform::Task<> Flipbook::PlayWithDelay(float delay, float duration, Platform::CancellationToken token) {
    Platform::Handle<Flipbook> self(this);
    co_await Platform::Delay(delay, false, token);
    if (!self) co_return;
    co_await PlayAsync(duration, token);
}

}  // namespace VMR::Core::UI
