#include "platform/render/ParticleSystem.h"

namespace VMR::Platform {

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    std::vector<Handle<ParticleSystem>> targets;
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) targets.emplace_back(system);
    if (!IsActiveAndEnabled()) targets.insert(targets.begin(), Handle<ParticleSystem>(this));
    for (auto& target : targets) {
        if (ParticleSystem* system = target.Get()) action(*system);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        if (system._paused) {
            system._paused = false;
            return;
        }
        if (system._playing) return;
        system._playing = true;
        system._time = 0.0f;
        ++system._plays;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSelfAndChildren(withChildren, [clear](ParticleSystem& system) {
        system._playing = false;
        system._paused = false;
        if (clear) system._emitted = 0;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        if (system._playing) system._paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system._emitted = 0; });
}

void ParticleSystem::Emit(int count) {
    if (count > 0) _emitted += count;
}

Vector4 ParticleSystem::GetCustomData(int stream) const {
    auto it = _customData.find(stream);
    return it == _customData.end() ? Vector4::Zero() : it->second;
}

void ParticleSystem::OnEnable() {
    if (Main.PlayOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { Stop(false, true); }

void ParticleSystem::Update() {
    if (!IsPlaying()) return;
    const TimeState& time = GetGameObject().GetEngine().Loop().GetTime();
    _time += static_cast<float>(Main.UseUnscaledTime ? time.UnscaledDeltaTime : time.DeltaTime) * Main.SimulationSpeed;
    if (!Main.Loop && _time >= Main.Duration) {
        _time = Main.Duration;
        _playing = false;
    }
}

}  // namespace VMR::Platform
