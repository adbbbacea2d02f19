/*
 * Plays a timeline: Update advances the time, poses the bound objects through ApplyTracks, sends
 * the signals passed on the way through FireBetween, and then holds, loops or stops at the end.
 * Tracks find their objects by name in _bindings. Activating objects and sending signals can run
 * other code that changes or destroys this director, so work is copied out first and handles are
 * checked afterwards.
 */
#include "platform/render/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace VMR::Platform {

// Copies the settings, content and bindings but not the time, play state or play count, so a copy
// does not start in mid-play. A new field that should survive copying must be added to this list.
PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Behaviour(other),
      Duration(other.Duration),
      WrapMode(other.WrapMode),
      PlayOnAwake(other.PlayOnAwake),
      UseUnscaledTime(other.UseUnscaledTime),
      _signals(other._signals),
      _tracks(other._tracks),
      _bindings(other._bindings),
      _asset(other._asset) {}

// Needs keys sorted by time, which AddTrack ensures. Times outside the keys take the nearest end
// value. No value means the caller leaves the object alone.
std::optional<Vector3> TimelineTrack::Sample(double time) const {
    if (Kind == TimelineTrackKind::Activation || Keys.empty()) return std::nullopt;
    if (time <= Keys.front().Time) return Keys.front().Value;
    if (time >= Keys.back().Time) return Keys.back().Value;
    for (size_t i = 1; i < Keys.size(); ++i) {
        if (time > Keys[i].Time) continue;
        const TimelineKey& a = Keys[i - 1];
        const TimelineKey& b = Keys[i];
        // Protects the division below from a zero or negative span.
        if (b.Time <= a.Time) return b.Value;
        // Keys at 1 and 3 with values 0 and 10 give 2.5 at time 1.5, a quarter of the way.
        return Vector3::LerpUnclamped(a.Value, b.Value, static_cast<float>((time - a.Time) / (b.Time - a.Time)));
    }
    return Keys.back().Value;
}

void PlayableDirector::RemapReferences(const ReferenceMap& map) {
    for (auto& [name, target] : _bindings) map.Remap(target);
}

void PlayableDirector::AddTrack(TimelineTrack track) {
    // Stable, so keys with equal times keep their given order and make a jump from the earlier
    // value to the later one.
    std::stable_sort(track.Keys.begin(), track.Keys.end(),
                     [](const TimelineKey& a, const TimelineKey& b) { return a.Time < b.Time; });
    _tracks.push_back(std::move(track));
}

void PlayableDirector::SetGenericBinding(const std::string& track, GameObject* target) {
    if (!target) {
        _bindings.erase(track);
        return;
    }
    // Bindings are held per name, so tracks with the same name drive the same object.
    _bindings[track] = Handle<GameObject>(target);
}

GameObject* PlayableDirector::GetGenericBinding(const std::string& track) const {
    auto it = _bindings.find(track);
    return it == _bindings.end() ? nullptr : it->second.Get();
}

// Poses the objects at the current time without moving the clock or sending signals.
void PlayableDirector::Evaluate() { ApplyTracks(_time); }

void PlayableDirector::ApplyTracks(double time) {
    // Collected first: activating an object may run code that changes this director.
    struct Target {
        Handle<GameObject> Object;
        TimelineTrack Track;
    };
    std::vector<Target> targets;
    for (const TimelineTrack& track : _tracks) {
        if (GameObject* object = GetGenericBinding(track.Name)) targets.push_back({Handle<GameObject>(object), track});
    }
    for (const Target& target : targets) {
        // Resolved again because activating an earlier target may have destroyed this one. The
        // loop reads no member of the director, only the copied tracks.
        GameObject* object = target.Object.Get();
        if (!object) continue;
        const TimelineTrack& track = target.Track;
        if (track.Kind == TimelineTrackKind::Activation) {
            // The end is excluded: a track from 1 to 2 is active at 1 and inactive at 2.
            object->SetActive(time >= track.Start && time < track.End);
            continue;
        }
        const std::optional<Vector3> value = track.Sample(time);
        if (!value) continue;
        Transform& transform = object->GetTransform();
        switch (track.Kind) {
            case TimelineTrackKind::LocalPosition: transform.SetLocalPosition(*value); break;
            case TimelineTrackKind::LocalEulerAngles: transform.SetLocalEulerAngles(*value); break;
            case TimelineTrackKind::LocalScale: transform.SetLocalScale(*value); break;
            case TimelineTrackKind::Activation: break;
        }
    }
}

void PlayableDirector::AddSignal(double time, std::string name) {
    Signal signal{time, std::move(name)};
    // upper_bound inserts after equal times, so signals at the same time are sent in the order
    // they were added.
    auto at = std::upper_bound(_signals.begin(), _signals.end(), signal.Time,
                               [](double t, const Signal& s) { return t < s.Time; });
    _signals.insert(at, std::move(signal));
}

void PlayableDirector::Play() {
    if (_state == PlayState::Playing) return;
    _state = PlayState::Playing;
    // Lets FireBetween send signals at time 0, which its range would otherwise exclude. Play after
    // a pause in mid-timeline continues from there without this.
    _fromStart = _time <= 0.0;
    ++_plays;
}

void PlayableDirector::Play(std::shared_ptr<const TimelineAsset> asset) {
    // Comes first so that the time is rewound and listeners hear of the stop before the old
    // content is replaced. Bindings are kept and apply to new tracks with matching names.
    Stop();
    _asset = std::move(asset);
    _signals.clear();
    _tracks.clear();
    Duration = 0.0;
    if (_asset) {
        Duration = _asset->Duration;
        for (const auto& [time, name] : _asset->Signals) AddSignal(time, name);
        for (const TimelineTrack& track : _asset->Tracks) AddTrack(track);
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
    // Sent last, after state and time are reset, so a listener can call Play again without its
    // start being overwritten. Stopping a paused director sends nothing.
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
        // The start is excluded and the end included, so a signal on a frame boundary is sent
        // once, not in both frames.
        if (atStart || (signal.Time > from && signal.Time <= to)) names.push_back(signal.Name);
    }
    // Cleared before sending, so that a listener restarting the director can set it again.
    _fromStart = false;
    Handle<PlayableDirector> alive(this);
    for (const std::string& name : names) {
        _signal.OnNext(name);
        // A listener may destroy the director, and the next turn would then use a dead _signal.
        if (!alive) return;
    }
}

void PlayableDirector::Update() {
    if (_state != PlayState::Playing) return;
    const TimeState& time = GetGameObject().GetEngine().Loop().GetTime();
    const double from = _time;
    double to = from + (UseUnscaledTime ? time.UnscaledDeltaTime : time.DeltaTime);
    Handle<PlayableDirector> alive(this);
    // A duration of zero or less has no end to reach: the time just runs on, except that wrap mode
    // None stops after this one step.
    if (to < Duration || Duration <= 0.0) {
        _time = to;
        ApplyTracks(to);
        if (!alive) return;
        FireBetween(from, to);
        if (alive && Duration <= 0.0 && WrapMode == DirectorWrapMode::None && _state == PlayState::Playing) Stop();
        return;
    }
    // The last pose is reached before the end's signals and the stop.
    ApplyTracks(WrapMode == DirectorWrapMode::Loop ? std::fmod(to, Duration) : Duration);
    if (!alive) return;
    FireBetween(from, Duration);
    // Signals at the end may have paused or stopped the director; wrapping now would overwrite
    // that.
    if (!alive || _state != PlayState::Playing) return;
    switch (WrapMode) {
        case DirectorWrapMode::Hold:
            // The state stays Playing. Later frames start at Duration, so the pose is applied
            // again but the signal range is empty.
            _time = Duration;
            break;
        case DirectorWrapMode::Loop:
            // Keeps the overshoot: with a duration of 5, a step from 4.9 to 5.2 continues at 0.2.
            // Signals after 4.9 up to 5 have been sent above; those from 0 to 0.2 follow here.
            to = std::fmod(to, Duration);
            _time = to;
            // Each new pass sends the signals at time 0 again.
            _fromStart = true;
            FireBetween(0.0, to);
            break;
        case DirectorWrapMode::None:
            Stop();
            break;
    }
}

}  // namespace VMR::Platform
