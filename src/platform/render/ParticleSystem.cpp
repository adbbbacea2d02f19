/*
 * Runs a particle effect frame by frame. Update first moves and ages the live particles, then,
 * while playing, advances the clock and works out how many the rate and the bursts owe, and Spawn
 * creates them within the cap. Play, Stop, Pause and Clear apply a small action through
 * ForSelfAndChildren. Pausing leaves _playing set, so the two flags together give the state and
 * Play can resume.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/DisplayChanges.h"
#include "platform/math/Mathf.h"

namespace VMR::Platform {

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    // Handles are resolved again just before each action, so a system that has gone in the
    // meantime is skipped.
    std::vector<Handle<ParticleSystem>> targets;
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) targets.emplace_back(system);
    // Puts the caller first when it is inactive or disabled, so that Stop or Clear still reaches
    // it.
    if (!IsActiveAndEnabled()) targets.insert(targets.begin(), Handle<ParticleSystem>(this));
    for (auto& target : targets) {
        if (ParticleSystem* system = target.Get()) action(*system);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        // Resuming keeps the clock, the emission debt and the play count; only a start from the
        // stopped state resets the first two and counts a play.
        if (system._paused) {
            system._paused = false;
            return;
        }
        if (system._playing) return;
        system._playing = true;
        system._time = 0.0f;
        system._emissionDebt = 0.0f;
        ++system._plays;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSelfAndChildren(withChildren, [clear](ParticleSystem& system) {
        // Without clear, live particles stay, and Update goes on moving them until their lifetime
        // ends.
        system._playing = false;
        system._paused = false;
        if (clear) {
            system._emitted = 0;
            if (!system._particles.empty()) DisplayChanges::Mark();
            system._particles.clear();
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        // Only a playing system can be paused, so particles left over after a stop are not frozen.
        if (system._playing) system._paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        system._emitted = 0;
        if (!system._particles.empty()) DisplayChanges::Mark();
        system._particles.clear();
    });
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    _emitted += count;
    Spawn(count);
}

// A xorshift generator: its state must never be zero, since zero would only produce zero, and the
// shifts keep a nonzero state nonzero. The low 24 bits fit a float exactly and give 0 to 1, both
// ends included.
float ParticleSystem::NextRandom() {
    // Its own sequence, so effects never change what the game's shared generator gives.
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    return static_cast<float>(_random & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

void ParticleSystem::Spawn(int count) {
    if (count > 0) DisplayChanges::Mark();
    // The clamp matters when MaxParticles is lowered below the live count. With a cap of 1000 and
    // 995 alive, a request for 20 creates 5.
    const int room = std::max(0, Main.MaxParticles - static_cast<int>(_particles.size()));
    count = std::min(count, room);
    if (count <= 0) return;
    const Transform& transform = GetTransform();
    const Vector3 origin = transform.Position();
    for (int i = 0; i < count; ++i) {
        Vector3 direction = Vector3::Forward();
        Vector3 offset;
        if (Shape.Enabled) {
            const float spin = NextRandom() * 2.0f * Mathf::PI;
            const float tilt = NextRandom() * Shape.Angle * Mathf::Deg2Rad;
            direction = Vector3(std::sin(tilt) * std::cos(spin), std::sin(tilt) * std::sin(spin), std::cos(tilt));
            // The square root spreads particles evenly over the disc, because area grows with the
            // radius squared: a draw of 0.25 gives half the radius, which encloses a quarter of
            // the area. Reusing spin makes a tilted particle move outward from its place on the
            // disc.
            const float radius = Shape.Radius * std::sqrt(NextRandom());
            offset = Vector3(radius * std::cos(spin), radius * std::sin(spin), 0.0f);
        }
        Particle particle;
        particle.Position = origin + transform.TransformDirection(offset);
        particle.Velocity = transform.TransformDirection(direction) * Main.StartSpeed;
        particle.Lifetime = std::max(0.0f, Main.StartLifetime);
        particle.Size = Main.StartSize;
        particle.StartColor = Main.StartColor;
        _particles.push_back(particle);
    }
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    if (!ColorOverLifetime.Enabled) return particle.StartColor;
    // A zero lifetime counts as fully aged, which avoids dividing by zero.
    const float t = particle.Lifetime > 0.0f ? particle.Age / particle.Lifetime : 1.0f;
    const Color over = ColorOverLifetime.Color.Evaluate(t);
    return Color(particle.StartColor.r * over.r, particle.StartColor.g * over.g, particle.StartColor.b * over.b,
                 particle.StartColor.a * over.a);
}

void ParticleSystem::Simulate(float delta) {
    // Live particles move and age with every step: each one is a new picture.
    if (!_particles.empty()) DisplayChanges::Mark();
    const Vector3 gravity = Vector3(0.0f, -9.81f, 0.0f) * Main.GravityModifier;
    for (Particle& particle : _particles) {
        particle.Age += delta;
        // Velocity changes before position, so this step's gravity already counts. From rest, with
        // modifier 1 and a delta of 0.1, y velocity becomes -0.981 and y moves by -0.0981.
        particle.Velocity += gravity * delta;
        particle.Position += particle.Velocity * delta;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

Vector4 ParticleSystem::GetCustomData(int stream) const {
    auto it = _customData.find(stream);
    return it == _customData.end() ? Vector4::Zero() : it->second;
}

std::optional<Color> ParticleSystem::CustomColorOf(const Particle& particle, ParticleSystemCustomData stream) const {
    if (!CustomData.Enabled || CustomData.GetMode(stream) != ParticleSystemCustomDataMode::Color) return std::nullopt;
    const float t = particle.Lifetime > 0.0f ? particle.Age / particle.Lifetime : 1.0f;
    return CustomData.GetColor(stream).Evaluate(t);
}

void ParticleSystem::OnEnable() {
    // Only this system is started here; child systems have their own OnEnable.
    if (Main.PlayOnAwake) Play(false);
}

// Clears as well, so enabling the object again begins with no old particles.
void ParticleSystem::OnDisable() { Stop(false, true); }

void ParticleSystem::Update() {
    if (_paused) return;
    const TimeState& time = GetGameObject().GetEngine().Loop().GetTime();
    const float delta =
        static_cast<float>(Main.UseUnscaledTime ? time.UnscaledDeltaTime : time.DeltaTime) * Main.SimulationSpeed;
    // Runs before spawning, so new particles keep their start position and age 0 until the next
    // frame, and before the _playing check, so particles outlive a stop.
    Simulate(delta);
    if (!_playing) return;
    const float from = _time;
    _time += delta;
    // The lower limit keeps the divisions below finite when Duration is zero.
    const float duration = std::max(Main.Duration, 1e-3f);
    if (Emission.Enabled) {
        // Carries the fraction between frames: at rate 10 and a delta of 0.25 the debt is 2.5, so
        // 2 are due and 0.5 stays; the next frame reaches 3.0 and emits 3.
        _emissionDebt += Emission.RateOverTime * delta;
        const int due = static_cast<int>(std::floor(_emissionDebt));
        _emissionDebt -= static_cast<float>(due);
        int bursts = 0;
        // Bursts at their time in each pass of the duration; a burst at 0 fires on the first frame.
        for (const Burst& burst : Emission.Bursts) {
            // While looping, _time keeps growing instead of wrapping, so passes are counted by
            // division. With a duration of 5 and a burst at 1, the step from 5.9 to 6.1 lies in
            // pass 1 and fires the burst at 6.
            const float first = std::floor(from / duration);
            const float last = std::floor(_time / duration);
            for (float pass = first; pass <= last; ++pass) {
                if (!Main.Loop && pass > 0.0f) break;
                const float at = pass * duration + burst.Time;
                // The start is excluded and the end included, so a burst exactly on a frame
                // boundary fires once.
                if ((at > from || (from == 0.0f && at == 0.0f)) && at <= _time) bursts += burst.Count;
            }
        }
        if (due + bursts > 0) Spawn(due + bursts);
    }
    if (!Main.Loop && _time >= Main.Duration) {
        _time = Main.Duration;
        _playing = false;
    }
}

}  // namespace VMR::Platform
