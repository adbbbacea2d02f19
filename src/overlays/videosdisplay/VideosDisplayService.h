#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Navigation {
class NavigationService;
}

namespace VMR::Core::Scenes::Transition::VideosDisplay {

// Plays one full-screen video with a sound over whatever shows, and lets its caller await the end. A
// request while one plays is refused at once: there is no queue.
class VideosDisplayService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "VideosDisplayService";

    using Inject = Platform::Deps<Services::Navigation::NavigationService>;
    explicit VideosDisplayService(Services::Navigation::NavigationService& nav) : _nav(nav) {}
    ~VideosDisplayService() override;

    void Initialize() override;
    void Dispose() override;

    // Absent at start; empty once playback has ended.
    Platform::ReadOnlyReactiveProperty<std::optional<std::string>> CurrentVideoKeyRx() const {
        return _currentVideoKeyRx.AsReadOnly();
    }
    std::string CurrentAudioKey;
    float PivotY = 0.5f;
    bool IsPlaying() const { return _isPlaying; }

    // Completes once the overlay has been removed again (at once for a refused request).
    Platform::Task<> DisplayVideoAwaitable(std::string videoKey, std::string audioKey, float pivotY);
    void EndVideos();

private:
    Platform::Task<> WaitForEndAsync(Platform::CancellationToken token);

    Services::Navigation::NavigationService& _nav;
    Platform::ReactiveProperty<std::optional<std::string>> _currentVideoKeyRx;
    bool _isPlaying = false;
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Transition::VideosDisplay
