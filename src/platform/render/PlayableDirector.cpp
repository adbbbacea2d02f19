#include "platform/render/PlayableDirector.h"

#include <algorithm>
#include <cmath>

namespace VMR::Platform {

PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Behaviour(other),
      Duration(other.Duration),
      WrapMode(other.WrapMode),
      PlayOnAwake(other.PlayOnAwake),
      UseUnscaledTime(other.UseUnscaledTime),
      _signals(other._signals),
      _asset(other._asset) {}

void PlayableDirector::AddSignal(double time, std::string name) {
    Signal signal{time, std::move(name)};
    auto at = std::upper_bound(_signals.begin(), _signals.end(), signal.Time,
                               [](double t, const Signal& s) { return t < s.Time; });
    _signals.insert(at, std::move(signal));
}

void PlayableDirector::Play() {
    if (_state == PlayState::Playing) return;
    _state = PlayState::Playing;
    _fromStart = _time <= 0.0;
    ++_plays;
}

void PlayableDirector::Play(std::shared_ptr<const TimelineAsset> asset) {
    Stop();
    _asset = std::move(asset);
    _signals.clear();
    Duration = 0.0;
    if (_asset) {
        Duration = _asset->Duration;
        for (const auto& [time, name] : _asset->Signals) AddSignal(time, name);
    }
    Play();
}

void PlayableDirector::Play(std::shared_ptr<const TimelineAsset> asset, DirectorWrapMode wrapMode) {
    WrapMode = wrapMode;
    Play(std::move(asset));
}

void PlayableDirector::Pause() { _state = PlayState::Paused; }

void PlayableDirector::Resume() { _state = PlayState::Playing; }

void PlayableDirector::Stop() {
    const bool wasPlaying = _state == PlayState::Playing;
    _state = PlayState::Paused;
    _time = 0.0;
    if (wasPlaying) _stopped.OnNext(Unit{});
}

void PlayableDirector::OnEnable() {
    if (PlayOnAwake) Play();
}

void PlayableDirector::OnDisable() { Stop(); }

void PlayableDirector::FireBetween(double from, double to) {
    // Collected first: a listener may stop or restart the director.
    std::vector<std::string> names;
    for (const Signal& signal : _signals) {
        const bool atStart = _fromStart && signal.Time <= 0.0 && from <= 0.0;
        if (atStart || (signal.Time > from && signal.Time <= to)) names.push_back(signal.Name);
    }
    _fromStart = false;
    Handle<PlayableDirector> alive(this);
    for (const std::string& name : names) {
        _signal.OnNext(name);
        if (!alive) return;
    }
}

void PlayableDirector::Update() {
    if (_state != PlayState::Playing) return;
    const TimeState& time = GetGameObject().GetEngine().Loop().GetTime();
    const double from = _time;
    double to = from + (UseUnscaledTime ? time.UnscaledDeltaTime : time.DeltaTime);
    Handle<PlayableDirector> alive(this);
    if (to < Duration || Duration <= 0.0) {
        _time = to;
        FireBetween(from, to);
        if (alive && Duration <= 0.0 && WrapMode == DirectorWrapMode::None && _state == PlayState::Playing) Stop();
        return;
    }
    FireBetween(from, Duration);
    if (!alive || _state != PlayState::Playing) return;
    switch (WrapMode) {
        case DirectorWrapMode::Hold:
            _time = Duration;
            break;
        case DirectorWrapMode::Loop:
            to = std::fmod(to, Duration);
            _time = to;
            _fromStart = true;
            FireBetween(0.0, to);
            break;
        case DirectorWrapMode::None:
            Stop();
            break;
    }
}

}  // namespace VMR::Platform
