/*
 * Runs a state machine over named states, driven by Update once per frame. An update first lets at
 * most one waiting trigger change the state, then advances the normalised time, fires the events
 * passed since the last update, and finally moves a finished state on to its successor. Play,
 * triggers and successors all change state through Enter, which resets the time and the event mark
 * together. Event receivers may call back into the animator, so Update compares the current state
 * with the one it played before going on.
 */
#include "platform/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

#include "platform/core/PlatformLog.h"

namespace VMR::Platform {

void Animator::AddState(std::string name, float lengthSeconds, bool loop, std::string next) {
    // The first state added becomes the default unless SetDefaultState chose one earlier. Adding a
    // name again replaces that state's data.
    if (_defaultState.empty()) _defaultState = name;
    _states[std::move(name)] = State{lengthSeconds, loop, std::move(next)};
}

void Animator::AddTransition(std::string trigger, std::string to, std::string from) {
    _transitions.push_back(Transition{std::move(trigger), std::move(to), std::move(from)});
}

void Animator::AddEvent(std::string state, float normalizedTime, std::string function) {
    _events.push_back(Event{std::move(state), normalizedTime, std::move(function)});
}

void Animator::SetTrigger(std::string_view name) {
    // A trigger is held once, so setting it twice before it is consumed causes one transition, not
    // two.
    if (!IsTriggerSet(name)) _triggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase_if(_triggers, [name](const std::string& t) { return t == name; });
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(_triggers.begin(), _triggers.end(), name) != _triggers.end();
}

// A parameter that was never set reads as false here, and as 0 in the float and integer getters.
bool Animator::GetBool(std::string_view name) const {
    auto it = _bools.find(name);
    return it != _bools.end() && it->second;
}

float Animator::GetFloat(std::string_view name) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? 0.0f : it->second;
}

int Animator::GetInteger(std::string_view name) const {
    auto it = _ints.find(name);
    return it == _ints.end() ? 0 : it->second;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!HasState(state)) {
        PlatformLog::Warning("Animator: " + Name() + " has no state \"" + std::string(state) + "\"");
        return;
    }
    Enter(std::string(state), normalizedTime);
}

// The layer is ignored. Before a state is entered the name is empty and the length 0.
Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    StateInfo info;
    info.Name = _current;
    info.NormalizedTime = _normalizedTime;
    auto it = _states.find(_current);
    if (it != _states.end()) {
        info.Length = it->second.Length;
        info.Loop = it->second.Loop;
    }
    return info;
}

void Animator::Enter(const std::string& state, float normalizedTime) {
    _current = state;
    _normalizedTime = normalizedTime;
    // Events up to this mark count as fired. Entering at 0.5 skips those at or before 0.5;
    // entering at 0 uses -1, because FireEvents excludes its lower bound and would otherwise miss
    // an event at 0.
    _eventsFiredTo = normalizedTime > 0.0f ? normalizedTime : -1.0f;
}

// Fires the current state's events in the window above from and up to and including to, in the
// order they were added, not by time.
void Animator::FireEvents(float from, float to) {
    if (_events.empty()) return;
    // Collected first: a receiver may play another state or destroy the object.
    std::vector<std::string> due;
    for (const Event& event : _events) {
        if (event.State != _current) continue;
        if (event.NormalizedTime > from && event.NormalizedTime <= to) due.push_back(event.Function);
    }
    if (due.empty()) return;
    Handle<GameObject> self(&GetGameObject());
    for (const std::string& function : due) {
        // Looked up again for each event, since the receivers of the previous one may have
        // destroyed the object.
        GameObject* object = self.Get();
        if (!object) return;
        for (IAnimationEventReceiver* receiver : object->GetComponents<IAnimationEventReceiver>()) receiver->OnAnimationEvent(function);
    }
}

void Animator::Awake() {
    if (_current.empty() && !_defaultState.empty()) Enter(_defaultState, 0.0f);
}

void Animator::Update() {
    // Repeated from Awake for an animator whose states were added after it woke.
    if (_current.empty() && !_defaultState.empty()) Enter(_defaultState, 0.0f);
    // A set trigger waits until a transition from the current state consumes it.
    for (size_t i = 0; i < _triggers.size(); ++i) {
        const std::string trigger = _triggers[i];
        auto transition = std::find_if(_transitions.begin(), _transitions.end(), [&](const Transition& t) {
            // The first matching transition in the order added wins. One that leads to the current
            // state does not match, so its trigger stays set.
            return t.Trigger == trigger && (t.From.empty() || t.From == _current) && t.To != _current;
        });
        if (transition == _transitions.end()) continue;
        _triggers.erase(_triggers.begin() + static_cast<std::ptrdiff_t>(i));
        Enter(transition->To, 0.0f);
        // One transition per update; other triggers wait for later frames. Leaving here also means
        // the loop never goes on over the list it just erased from.
        break;
    }
    auto it = _states.find(_current);
    // A transition's target is not checked when it is added; in a state that was never added, time
    // stands still and no events fire.
    if (it == _states.end()) return;
    const TimeState& time = GetGameObject().GetEngine().Loop().GetTime();
    const double delta = UseUnscaledTime ? time.UnscaledDeltaTime : time.DeltaTime;
    // Keeps a state of zero length from dividing by zero; it ends practically at once.
    const float length = it->second.Length > 0.0f ? it->second.Length : 1e-6f;
    _normalizedTime += static_cast<float>(delta) * Speed / length;
    const std::string played = _current;
    const float firedTo = _eventsFiredTo;
    // Moved forward before any event fires: a receiver that calls Play sets its own mark through
    // Enter, and writing this one afterwards would overwrite it.
    _eventsFiredTo = _normalizedTime;
    if (!it->second.Loop) {
        FireEvents(firedTo, _normalizedTime);
    } else {
        // A looping state fires its events again on each pass, a frame that wraps fires both sides.
        float pass = std::floor(std::max(firedTo, 0.0f));
        // Made relative to the pass it lies in. With a mark of 0.9 and a time of 2.2, the loop
        // fires (0.9, 1], then the whole pass (-1, 1], and the call after it fires (-1, 0.2].
        float from = firedTo - pass;
        while (_current == played && _normalizedTime - pass > 1.0f) {
            FireEvents(from, 1.0f);
            pass += 1.0f;
            from = -1.0f;
        }
        if (_current == played) FireEvents(from, _normalizedTime - pass);
    }
    // A receiver switched states, and its choice must not be replaced by this state's successor.
    if (_current != played) return;
    // The successor starts at 0 whatever the overshoot: a state that reached 1.3 does not pass on
    // the 0.3. Without a known successor the state stays current and its time keeps growing past
    // 1.
    if (!it->second.Loop && _normalizedTime >= 1.0f && !it->second.Next.empty() && HasState(it->second.Next)) {
        Enter(it->second.Next, 0.0f);
    }
}

}  // namespace VMR::Platform
