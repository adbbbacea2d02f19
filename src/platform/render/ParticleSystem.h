#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/math/Color.h"
#include "platform/math/Gradient.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace VMR::Platform {

enum class ParticleSystemCustomData { Custom1 = 0, Custom2 = 1 };
enum class ParticleSystemCustomDataMode { Disabled, Vector, Color };

// A particle effect: it plays when its object becomes active (when set to), runs for its duration (for
// ever when looping) and emits at its rate and in its bursts while it plays. Particles live in world space
// from where they were emitted, move at their start speed within the shape's cone around the object's
// forward axis, fall with gravity and fade through the colour over lifetime; they keep living after a
// stop (unless cleared) and freeze while paused. At most MaxParticles live at once. Drawn as quads facing
// the camera, with the material of a ParticleSystemRenderer on the same object when there is one.
class ParticleSystem : public Behaviour {
public:
    struct Particle {
        Vector3 Position;
        Vector3 Velocity;
        float Age = 0.0f;
        float Lifetime = 1.0f;
        float Size = 1.0f;
        Color StartColor = Color::White();
    };
    struct Burst {
        float Time = 0.0f;
        int Count = 0;
    };
    struct EmissionModule {
        bool Enabled = true;
        float RateOverTime = 10.0f;
        std::vector<Burst> Bursts;
    };
    struct ShapeModule {
        bool Enabled = true;
        // Degrees around the forward axis; 0 emits straight along it.
        float Angle = 25.0f;
        float Radius = 0.0f;
    };
    struct ColorOverLifetimeModule {
        bool Enabled = false;
        Gradient Color;
    };
    // Per-particle values over each particle's lifetime that the effect's shader reads, one set per
    // stream. Kept as set (no drawing reads them); a particle's value is read with CustomColorOf.
    class CustomDataModule {
    public:
        bool Enabled = false;
        void SetMode(ParticleSystemCustomData stream, ParticleSystemCustomDataMode mode) { At(stream).Mode = mode; }
        ParticleSystemCustomDataMode GetMode(ParticleSystemCustomData stream) const { return At(stream).Mode; }
        void SetColor(ParticleSystemCustomData stream, Gradient gradient) {
            At(stream).Color = std::move(gradient);
            ++At(stream).ColorChanges;
        }
        const Gradient& GetColor(ParticleSystemCustomData stream) const { return At(stream).Color; }
        // How many times the stream's gradient was set.
        int ColorChangeCount(ParticleSystemCustomData stream) const { return At(stream).ColorChanges; }

    private:
        struct Stream {
            ParticleSystemCustomDataMode Mode = ParticleSystemCustomDataMode::Disabled;
            Gradient Color;
            int ColorChanges = 0;
        };
        Stream& At(ParticleSystemCustomData stream) { return _streams[static_cast<size_t>(stream) % 2]; }
        const Stream& At(ParticleSystemCustomData stream) const { return _streams[static_cast<size_t>(stream) % 2]; }
        std::array<Stream, 2> _streams;
    };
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
        float GravityModifier = 0.0f;
        int MaxParticles = 1000;
    };
    MainModule Main;
    EmissionModule Emission;
    ShapeModule Shape;
    ColorOverLifetimeModule ColorOverLifetime;
    CustomDataModule CustomData;

    // With children, every particle system below (active ones) does the same.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits at once, whether playing or not (within MaxParticles).
    void Emit(int count);

    bool IsPlaying() const { return _playing && !_paused; }
    bool IsPaused() const { return _paused; }
    bool IsStopped() const { return !_playing && !_paused; }
    float Time() const { return _time; }
    int PlayCount() const { return _plays; }
    int EmittedCount() const { return _emitted; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }
    // A particle's colour now: its start colour through the colour over lifetime.
    Color ColorOf(const Particle& particle) const;

    // Per-stream values the shader reads from each particle.
    void SetCustomData(int stream, Vector4 value) { _customData[stream] = value; }
    Vector4 GetCustomData(int stream) const;
    // A particle's colour on a stream in colour mode: the stream's gradient at the particle's age over its
    // lifetime. None while the module is off or the stream is not in colour mode.
    std::optional<Color> CustomColorOf(const Particle& particle, ParticleSystemCustomData stream) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& action);
    void Spawn(int count);
    void Simulate(float delta);
    float NextRandom();

    bool _playing = false;
    bool _paused = false;
    float _time = 0.0f;
    int _plays = 0;
    int _emitted = 0;
    std::map<int, Vector4> _customData;
    std::vector<Particle> _particles;
    float _emissionDebt = 0.0f;
    uint32_t _random = 0x9E3779B9u;
};

}  // namespace VMR::Platform
