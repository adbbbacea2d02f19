#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/rx/Subject.h"

namespace VMR::Platform {

// What the player does at the end of the timeline: hold the last frame (still playing), start over, or
// stop (back to the start).
enum class DirectorWrapMode { Hold, Loop, None };
enum class PlayState { Paused, Playing };

// A timeline as authored: its length and the signals it fires, by time.
struct TimelineAsset {
    std::string Name;
    double Duration = 0.0;
    std::vector<std::pair<double, std::string>> Signals;
};

// The timeline player: a duration, signals at times, play / pause / resume / stop and a wrap mode. Time
// advances in the update with scaled (or unscaled) time; signals fire as time passes them.
class PlayableDirector : public Behaviour {
public:
    PlayableDirector() = default;
    // A copy keeps the timeline, not the listeners or the position.
    PlayableDirector(const PlayableDirector& other);

    double Duration = 0.0;
    DirectorWrapMode WrapMode = DirectorWrapMode::None;
    bool PlayOnAwake = false;
    bool UseUnscaledTime = false;

    void AddSignal(double time, std::string name);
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
    PlayState State() const { return _state; }
    bool IsPlaying() const { return _state == PlayState::Playing; }
    int PlayCount() const { return _plays; }

    Observable<std::string> SignalRx() const { return _signal.AsObservable(); }
    Observable<Unit> StoppedRx() const { return _stopped.AsObservable(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Signal {
        double Time;
        std::string Name;
    };
    // Fires the signals in (from, to]; the first pass after Play also fires those at exactly 0.
    void FireBetween(double from, double to);

    std::vector<Signal> _signals;
    std::shared_ptr<const TimelineAsset> _asset;
    double _time = 0.0;
    PlayState _state = PlayState::Paused;
    bool _fromStart = false;
    int _plays = 0;
    Subject<std::string> _signal;
    Subject<Unit> _stopped;
};

}  // namespace VMR::Platform
