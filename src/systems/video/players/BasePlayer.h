#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "contracts/helpers/StringUtils.h"
#include "platform/render/Texture.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Video {

// Width then height, in pixels.
struct VideoSize {
    int Width = 0;
    int Height = 0;
};

// What every video backend shares: paths, flags, the optional render texture and the loop event, and the
// rules that do not depend on the backend (time wrapping, speed clamping, path cleaning, preparation,
// disposal). `T` is the backend's own player object.
template <class T>
class BasePlayer {
public:
    static constexpr std::string_view RENDER_TEXTURE_NAME = "VideoSystem-RenderTexture";

    BasePlayer(T player, bool isLooping, bool useRenderTexture)
        : IsLooping(isLooping), UseRenderTexture(useRenderTexture), Player(std::move(player)) {}
    virtual ~BasePlayer() = default;
    BasePlayer(const BasePlayer&) = delete;
    BasePlayer& operator=(const BasePlayer&) = delete;

    bool IsLooping = false;
    bool IsPrepared = false;
    bool UseRenderTexture = false;
    std::string Path;
    std::shared_ptr<Platform::Texture2D> RenderTexture;
    T Player;
    Platform::Subject<Platform::Unit> LoopEvent;

    float Time() const { return GetTime(); }
    float Duration() const { return GetDuration(); }
    float Progress() const { return GetProgress(); }
    bool IsPlaying() const { return GetIsPlaying(); }
    VideoSize Size() const { return GetSize(); }
    std::shared_ptr<Platform::Texture2D> Texture() const { return UseRenderTexture ? RenderTexture : RawTexture(); }

    // Times past the end wrap into the clip; others (negative ones too) pass as they are.
    void SetTime(float time) {
        const float duration = Duration();
        if (duration > 0 && time > duration) time = std::fmod(time, duration);
        ApplyTime(time);
    }
    // Never faster than normal speed.
    void SetSpeed(float speed) { ApplySpeed(std::clamp(speed, 0.0f, 1.0f)); }
    void SetMedia(std::string_view path) {
        Path = Utils::StringUtils::SanitizeBackslashes(path);
        ApplyMedia(Path);
    }

    Platform::Task<bool> PrepareAsync(Platform::CancellationToken token = {}) {
        IsPrepared = co_await PreparationAsync(token);
        if (!IsPrepared) {
            _log.Error("Failed to prepare!");
        } else if (UseRenderTexture) {
            RenderTexture = CreateRenderTexture(Size());
            ApplyRenderTexture();
        }
        co_return IsPrepared;
    }

    void Loop() {
        if (LoopEvent.HasObservers()) LoopEvent.OnNext(Platform::Unit{});
    }

    static std::shared_ptr<Platform::Texture2D> CreateRenderTexture(VideoSize size) {
        return Platform::Texture2D::Create(std::string(RENDER_TEXTURE_NAME), size.Width, size.Height);
    }

    // The current frame into the render texture, turned half a turn as the render target expects it.
    void WriteRenderTexture() {
        const auto raw = RawTexture();
        if (!UseRenderTexture || !RenderTexture || !raw) return;
        const auto& source = raw->Pixels();
        if (RenderTexture->Width() != raw->Width() || RenderTexture->Height() != raw->Height()) {
            RenderTexture->Reinitialize(raw->Width(), raw->Height());
        }
        if (source.empty()) return;
        std::vector<uint8_t> turned(source.size());
        const size_t pixels = source.size() / 4;
        for (size_t i = 0; i < pixels; ++i) std::copy_n(&source[(pixels - 1 - i) * 4], 4, &turned[i * 4]);
        RenderTexture->SetPixels(std::move(turned));
    }

    virtual void Dispose() {
        ApplyDispose();
        RenderTexture.reset();
    }
    virtual void ApplyRenderTexture() {}
    virtual float GetTime() const = 0;
    virtual float GetDuration() const = 0;
    virtual float GetProgress() const = 0;
    virtual bool GetIsPlaying() const = 0;
    virtual VideoSize GetSize() const = 0;
    virtual void ApplyTime(float time) = 0;
    virtual void ApplySpeed(float speed) = 0;
    virtual void ApplyMedia(const std::string& path) = 0;
    virtual void ApplyDispose() = 0;
    virtual Platform::Task<bool> PreparationAsync(Platform::CancellationToken token) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual void Tick() {}
    virtual std::shared_ptr<Platform::Texture2D> RawTexture() const = 0;

protected:
    Utils::Logging::Log _log{"BasePlayer"};
};

}  // namespace VMR::Core::Systems::Video
