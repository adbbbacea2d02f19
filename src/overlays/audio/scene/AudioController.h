#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "overlays/audio/AudioLoopTransition.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/AnimationCurve.h"
#include "platform/task/Tasks.h"
#include "utils/CancellationGroup.h"

namespace VMR::Platform {
class AudioSource;
class Transform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Context::Audio {

// The pool of audio sources: sources in use sit under "InUse [n]", idle ones under "Available [n]" (at
// most MAX of them; the idle one given back first is taken first). A source given back before its clip
// ended fades out first.
class AudioController final : public Platform::MonoBehaviour {
public:
    static constexpr int MAX = 16;
    static constexpr float FADE_SECONDS = 0.25f;

    AudioController() = default;
    AudioController(const AudioController&) = delete;
    AudioController& operator=(const AudioController&) = delete;
    ~AudioController() override;

    // Maps a handle's requested volume to its source's volume; editor-set, and required.
    std::shared_ptr<const Platform::AnimationCurve> VolumeCompensation;

    // A source playing the clip, looping when a transition is given.
    Platform::AudioSource& GetSource(std::shared_ptr<const Platform::AudioClip> clip,
                                     std::optional<Services::Audio::AudioLoopTransition> transition);
    void Release(Platform::AudioSource* source);
    // Called once, when the source has stopped and let go of its clip.
    void OnCleared(Platform::AudioSource& source, std::function<void()> callback);

    int InUseCount() const { return _inUse ? static_cast<int>(_inUse->size()) : 0; }
    int AvailableCount() const { return _available ? static_cast<int>(_available->size()) : 0; }

protected:
    void OnDestroy() override;

private:
    void StopAndClear(Platform::AudioSource& source);
    Platform::AudioSource& CreateSource();
    void CreateHolders();
    void RefreshCounts();
    Platform::Task<> FadeOutAsync(Platform::Handle<Platform::AudioSource> source, Platform::CancellationToken token);

    Platform::Handle<Platform::Transform> _inUseHolder;
    Platform::Handle<Platform::Transform> _availableHolder;
    std::optional<std::vector<Platform::Handle<Platform::AudioSource>>> _inUse;
    std::optional<std::vector<Platform::Handle<Platform::AudioSource>>> _available;
    Utils::CancellationGroup<const Platform::AudioSource*> _tokens;
    std::unordered_map<const Platform::AudioSource*, std::function<void()>> _cleared;
};

}  // namespace VMR::Core::Scenes::Context::Audio
