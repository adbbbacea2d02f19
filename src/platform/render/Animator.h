#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"

namespace VMR::Platform {

// A component told of the named events of its object's animator, as an animation clip calls functions
// by name on the components beside it.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view function) = 0;
};

// A state machine standing for an animation controller: named states with a length, transitions on
// triggers, and the current state's normalised time advancing with (scaled or unscaled) time. The
// controller is data, set up by whoever builds the object.
class Animator : public Behaviour {
public:
    struct StateInfo {
        std::string Name;
        // 0 at the start, 1 at the end of one pass; keeps growing past 1 (whole passes played).
        float NormalizedTime = 0.0f;
        float Length = 0.0f;
        bool Loop = false;
        bool IsName(std::string_view name) const { return Name == name; }
    };

    // A state and, for a state that does not loop, the state it goes to when it ends.
    void AddState(std::string name, float lengthSeconds, bool loop = false, std::string next = "");
    // A named event at a normalised time (0 to 1) of a state, delivered to every receiver on the object
    // once per pass that reaches it.
    void AddEvent(std::string state, float normalizedTime, std::string function);
    // A trigger moves to `to` from `from`, or from any state when `from` is empty.
    void AddTransition(std::string trigger, std::string to, std::string from = "");
    void SetDefaultState(std::string name) { _defaultState = std::move(name); }
    bool HasState(std::string_view name) const { return _states.contains(std::string(name)); }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { _bools[std::string(name)] = value; }
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value) { _ints[std::string(name)] = value; }
    int GetInteger(std::string_view name) const;

    // Jumps to a state at once; an unknown state is ignored with a log line.
    void Play(std::string_view state, float normalizedTime = 0.0f);
    StateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    float Speed = 1.0f;
    bool UseUnscaledTime = false;

protected:
    void Awake() override;
    void Update() override;

private:
    struct State {
        float Length = 1.0f;
        bool Loop = false;
        std::string Next;
    };
    struct Transition {
        std::string Trigger;
        std::string To;
        std::string From;
    };
    struct Event {
        std::string State;
        float NormalizedTime = 0.0f;
        std::string Function;
    };
    void Enter(const std::string& state, float normalizedTime);
    void FireEvents(float from, float to);

    std::map<std::string, State, std::less<>> _states;
    std::vector<Transition> _transitions;
    std::vector<Event> _events;
    std::string _defaultState;
    std::vector<std::string> _triggers;
    std::map<std::string, bool, std::less<>> _bools;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, int, std::less<>> _ints;
    std::string _current;
    float _normalizedTime = 0.0f;
    // Below every event time on entering a state, so an event at 0 is fired by the first update.
    float _eventsFiredTo = -1.0f;
};

}  // namespace VMR::Platform
