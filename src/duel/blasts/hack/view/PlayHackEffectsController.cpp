/*
 * Animates the hack images by writing numbers into their materials frame by frame. ShowAsync picks
 * the level; levels 1 and 2 differ just in image and timings and share ShowDownloadAsync, while
 * level 3 chooses between two images and leaves the timing to the interpolation helper. Showing
 * activates the image before its first step, and hiding deactivates it after its last. A cancelled
 * run leaves the objects active, so that a run which takes over finds them on. Construct has to
 * come first, since without parameters the level methods return at once.
 */
#include "duel/blasts/hack/view/PlayHackEffectsController.h"

#include <algorithm>
#include <memory>
#include <string>

#include "duel/scene/parameters/blasts/BlastHackParameters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/loop/Time.h"
#include "platform/render/Material.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/Graphic.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Hack::View {

PlayHackEffectsController::~PlayHackEffectsController() = default;

// Level 3 needs isGranted to choose its image; levels 1 and 2 ignore it. A level outside 1 to 3,
// or level 3 without a grant value, is logged and shows nothing.
Platform::Task<> PlayHackEffectsController::ShowAsync(int level, bool isVisible, std::optional<bool> isGranted,
                                                      Platform::CancellationToken token) {
    if (level == 1) {
        auto show = ShowLevel1Async(isVisible, token);
        co_await show;
    } else if (level == 2) {
        auto show = ShowLevel2Async(isVisible, token);
        co_await show;
    } else if (level == 3 && isGranted) {
        auto show = ShowLevel3Async(isVisible, *isGranted, token);
        co_await show;
    } else {
        // Stays empty when no value was passed, so the log tells a missing grant from a false one:
        // level 3 with nullopt ends in "isGranted=".
        const std::string granted = isGranted ? (*isGranted ? "True" : "False") : "";
        _log.Error("Invalid show call with params: level=" + std::to_string(level) + ", isVisible=" + (isVisible ? "True" : "False") +
                   ", isGranted=" + granted);
    }
}

Platform::Task<> PlayHackEffectsController::ShowLevel1Async(bool isVisible, Platform::CancellationToken token) {
    if (!_params) co_return;
    auto show = ShowDownloadAsync(_parts.Level1Renderer, isVisible, _params->Level1ShowDuration, _params->Level1ShowGeometry1Easing,
                                  _params->Level1ShowGeometry2Easing, _params->Level1ShowBarEasing, _params->Level1HideDuration,
                                  _params->Level1HideEasing, token);
    co_await show;
}

Platform::Task<> PlayHackEffectsController::ShowLevel2Async(bool isVisible, Platform::CancellationToken token) {
    if (!_params) co_return;
    auto show = ShowDownloadAsync(_parts.Level2Renderer, isVisible, _params->Level2ShowDuration, _params->Level2ShowGeometry1Easing,
                                  _params->Level2ShowGeometry2Easing, _params->Level2ShowBarEasing, _params->Level2HideDuration,
                                  _params->Level2HideEasing, token);
    co_await show;
}

// Plays one download image from start to end. The curves come by value, so the coroutine keeps its
// own copies across the waits.
Platform::Task<> PlayHackEffectsController::ShowDownloadAsync(Platform::Handle<Platform::Graphic> image, bool isVisible, float showDuration,
                                                              Platform::AnimationCurve geometry1, Platform::AnimationCurve geometry2,
                                                              Platform::AnimationCurve bar, float hideDuration,
                                                              Platform::AnimationCurve hide, Platform::CancellationToken token) {
    if (!image) co_return;
    if (isVisible) image->GetGameObject().SetActive(true);
    const auto material = image->MaterialForRendering();
    const auto apply = [&](float t) {
        if (!material) return;
        if (isVisible) {
            material->SetFloat(DISPLAY_1, geometry1.Evaluate(t));
            material->SetFloat(DISPLAY_2, geometry2.Evaluate(t));
            material->SetFloat(DOWNLOAD_BAR, bar.Evaluate(t));
        } else {
            // Hiding reads its curve backwards and gives all three properties the same value: a
            // quarter of the way in, t is 0.25 and the curve is read at 0.75; at the end it is
            // read at 0.
            const float value = hide.Evaluate(1.0f - t);
            material->SetFloat(DISPLAY_1, value);
            material->SetFloat(DISPLAY_2, value);
            material->SetFloat(DOWNLOAD_BAR, value);
        }
        if (image) image->SetMaterialDirty();
    };
    // A negative duration becomes 0. The loop is then skipped, which also avoids dividing by zero,
    // and the end state is set at once.
    const float duration = std::max(isVisible ? showDuration : hideDuration, 0.0f);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // Applied before the wait, so the first frame already has the values for t = 0 instead of
        // those left by an earlier run.
        apply(elapsed / duration);
        auto frame = Platform::NextFrame(token);
        co_await frame;
        // The image can be destroyed during the wait, so its handle is tested again along with the
        // token.
        if (token.IsCancellationRequested() || !image) co_return;
        elapsed += static_cast<float>(Platform::Time::DeltaTime());
    }
    // The loop stops short of t = 1: with a duration of 0.5 and 0.2 per frame it draws at 0, 0.4
    // and 0.8. This call lands on the exact end.
    apply(1.0f);
    if (!isVisible && image) image->GetGameObject().SetActive(false);
}

// Plays the granted or the hacked image; hiding must be given the same isGranted as the show, or
// it fades the other image.
Platform::Task<> PlayHackEffectsController::ShowLevel3Async(bool isVisible, bool isGranted, Platform::CancellationToken token) {
    if (!_params) co_return;
    const Platform::Handle<Platform::Graphic> image = isGranted ? _parts.Level3GrantedRenderer : _parts.Level3HackedRenderer;
    const Platform::Handle<Platform::Graphic> other = isGranted ? _parts.Level3HackedRenderer : _parts.Level3GrantedRenderer;
    const Platform::Handle<Platform::Transform> container = _parts.Level3Container;
    if (!image) co_return;
    if (isVisible) {
        if (container) container->GetGameObject().SetActive(true);
        image->GetGameObject().SetActive(true);
        // The two images share a container, so the one left from an earlier show is switched off.
        if (other) other->GetGameObject().SetActive(false);
    }
    const auto material = image->MaterialForRendering();
    Core::Utils::Interpolation::Progress step = [material, image, isVisible](float t) {
        // The tween runs from 0 to 1 both ways and hiding flips it here: an eased 0.25 writes
        // 0.75.
        if (material) material->SetFloat(DISPLAY, isVisible ? t : 1.0f - t);
        if (image) image->SetMaterialDirty();
    };
    auto tween = isVisible ? Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, _params->Level3ShowDuration, _params->Level3ShowEasing, token)
                           : Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, _params->Level3HideDuration, _params->Level3HideEasing, token);
    co_await tween;
    // A cancelled hide stops here, since switching the objects off could blank a show that has
    // since begun.
    if (isVisible || token.IsCancellationRequested()) co_return;
    if (container) container->GetGameObject().SetActive(false);
    if (image) image->GetGameObject().SetActive(false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Hack::View
