#pragma once

#include <map>

#include "platform/engine/Engine.h"
#include "platform/math/Color.h"
#include "platform/math/Vector4.h"

namespace VMR::Platform {

// A particle effect as state: it plays when its object becomes active (when set to), runs for its
// duration (for ever when looping), and keeps what it was told (start colour, custom data, emissions).
class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        float Duration = 5.0f;
        bool Loop = true;
        bool PlayOnAwake = true;
        Color StartColor = Color::White();
        float StartLifetime = 5.0f;
        float StartSpeed = 5.0f;
        float StartSize = 1.0f;
        float SimulationSpeed = 1.0f;
        bool UseUnscaledTime = false;
    };
    MainModule Main;

    // With children, every particle system below (active ones) does the same.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool IsPlaying() const { return _playing && !_paused; }
    bool IsPaused() const { return _paused; }
    bool IsStopped() const { return !_playing && !_paused; }
    float Time() const { return _time; }
    int PlayCount() const { return _plays; }
    int EmittedCount() const { return _emitted; }

    // Per-stream values the shader reads from each particle.
    void SetCustomData(int stream, Vector4 value) { _customData[stream] = value; }
    Vector4 GetCustomData(int stream) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& action);

    bool _playing = false;
    bool _paused = false;
    float _time = 0.0f;
    int _plays = 0;
    int _emitted = 0;
    std::map<int, Vector4> _customData;
};

}  // namespace VMR::Platform
