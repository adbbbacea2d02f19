#pragma once

#include <map>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Subject.h"

namespace VMR::Platform {

// What the player does at the end of the timeline: hold the last frame (still playing), start over, or
// stop (back to the start).
enum class DirectorWrapMode { Hold, Loop, None };
enum class PlayState { Paused, Playing };

enum class TimelineTrackKind { LocalPosition, LocalEulerAngles, LocalScale, Activation };

struct TimelineKey {
    double Time = 0.0;
    Vector3 Value;
};

// One track of a timeline, driving the object bound under its name: a local position, rotation (Euler
// degrees) or scale, linear between its keys and held before the first and after the last; or the
// object's activation, active from Start until End.
struct TimelineTrack {
    std::string Name;
    TimelineTrackKind Kind = TimelineTrackKind::LocalPosition;
    std::vector<TimelineKey> Keys;
    double Start = 0.0;
    double End = 0.0;

    // The value at a time; Keys sorted by time. None for an activation track or one without keys.
    std::optional<Vector3> Sample(double time) const;
};

// A timeline as authored: its length, the signals it fires, by time, and its tracks.
struct TimelineAsset {
    std::string Name;
    double Duration = 0.0;
    std::vector<std::pair<double, std::string>> Signals;
    std::vector<TimelineTrack> Tracks;
};

// The timeline player: a duration, signals at times, tracks over bound objects, play / pause / resume /
// stop and a wrap mode. Time advances in the update with scaled (or unscaled) time; the tracks follow it
// and signals fire as time passes them.
class PlayableDirector : public Behaviour {
public:
    PlayableDirector() = default;
    // A copy keeps the timeline and its bindings (remapped into a cloned tree), not the listeners or the
    // position.
    PlayableDirector(const PlayableDirector& other);

    double Duration = 0.0;
    DirectorWrapMode WrapMode = DirectorWrapMode::None;
    bool PlayOnAwake = false;
    bool UseUnscaledTime = false;

    void AddSignal(double time, std::string name);
    void AddTrack(TimelineTrack track);
    const std::vector<TimelineTrack>& Tracks() const { return _tracks; }
    // The object a track drives; a track with no live binding does nothing.
    void SetGenericBinding(const std::string& track, GameObject* target);
    GameObject* GetGenericBinding(const std::string& track) const;
    void Play();
    // Holds the asset (its duration and signals) and plays it from its start.
    void Play(std::shared_ptr<const TimelineAsset> asset);
    void Play(std::shared_ptr<const TimelineAsset> asset, DirectorWrapMode wrapMode);
    const std::shared_ptr<const TimelineAsset>& PlayableAsset() const { return _asset; }
    void Pause();
    void Resume();
    // Back to the start, paused; raises the stopped event when it was playing.
    void Stop();
    double Time() const { return _time; }
    void SetTime(double time) { _time = time; }
    // Puts every bound object where the tracks have it at the current time, playing or not. Fires no
    // signal: only time passing does.
    void Evaluate();
    PlayState State() const { return _state; }
    bool IsPlaying() const { return _state == PlayState::Playing; }
    int PlayCount() const { return _plays; }

    Observable<std::string> SignalRx() const { return _signal.AsObservable(); }
    Observable<Unit> StoppedRx() const { return _stopped.AsObservable(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    struct Signal {
        double Time;
        std::string Name;
    };
    // Fires the signals in (from, to]; the first pass after Play also fires those at exactly 0.
    void FireBetween(double from, double to);
    void ApplyTracks(double time);

    std::vector<Signal> _signals;
    std::vector<TimelineTrack> _tracks;
    std::map<std::string, Handle<GameObject>, std::less<>> _bindings;
    std::shared_ptr<const TimelineAsset> _asset;
    double _time = 0.0;
    PlayState _state = PlayState::Paused;
    bool _fromStart = false;
    int _plays = 0;
    Subject<std::string> _signal;
    Subject<Unit> _stopped;
};

}  // namespace VMR::Platform
