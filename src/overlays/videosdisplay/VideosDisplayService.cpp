/*
 * Runs one video request at a time, from its acceptance to the removal of the overlay scene. An
 * accepted request publishes its state, opens the scene and waits until EndVideos clears
 * _isPlaying or the scene is not loaded; then the scene is removed and the caller's task
 * completes. Initialize must come first: the life token it creates lets requests in and cancels a
 * pending wait on Dispose.
 */
#include "overlays/videosdisplay/VideosDisplayService.h"

#include <functional>

#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::VideosDisplay {

using Services::Navigation::SceneUtils;
using Utils::Extensions::CancellationTokenSourceExtensions;

VideosDisplayService::~VideosDisplayService() { CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken); }

void VideosDisplayService::Initialize() { _lifeToken = std::make_unique<Platform::CancellationTokenSource>(); }

void VideosDisplayService::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    _lifeToken.reset();
}

Platform::Task<> VideosDisplayService::DisplayVideoAwaitable(std::string videoKey, std::string audioKey, float pivotY) {
    if (_isPlaying || !_lifeToken) return Platform::Task<>();
    CurrentAudioKey = std::move(audioKey);
    _isPlaying = true;
    PivotY = pivotY;
    // Published last: a subscriber that reacts to the key already finds the audio key, the pivot
    // and IsPlaying() of the same request.
    _currentVideoKeyRx.SetValue(std::move(videoKey));
    return WaitForEndAsync(_lifeToken->Token());
}

Platform::Task<> VideosDisplayService::WaitForEndAsync(Platform::CancellationToken token) {
    const std::string scene(SceneUtils::VIDEOS_DISPLAY_SCENE);
    auto add = _nav.AddTransitionSceneAsync(scene);
    try {
        co_await add;
    } catch (const Platform::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        _log.Error(std::string("The video overlay did not open: ") + error.what());
    }
    // A refused or failed load never plays: the wait ends with it, so the caller goes on and later
    // requests are taken again.
    std::function<bool()> ended = [this, scene] { return !_isPlaying || !_nav.IsTransitionSceneLoaded(scene); };
    auto wait = Platform::WaitUntil(std::move(ended), token);
    co_await wait;
    // EndVideos clears the flag before the wait ends, so a flag still set here means the scene was
    // not loaded.
    if (_isPlaying) {
        _log.Error("The video overlay is not open, the video is not shown.");
        EndVideos();
    }
    auto remove = _nav.RemoveTransitionSceneAsync(scene);
    co_await remove;
}

void VideosDisplayService::EndVideos() {
    // Cleared before the empty key goes out, so subscribers to the key already see IsPlaying() as
    // false.
    _isPlaying = false;
    _currentVideoKeyRx.SetValue(std::string());
}

}  // namespace VMR::Core::Scenes::Transition::VideosDisplay
