/*
 * Keeps key, pointer and sensor state in one static record that the setters write and the polling
 * getters read. A key change is stamped with the number of the next frame, and the getters compare
 * that stamp with the current one, so nothing has to be cleared as frames pass.
 */
#include "platform/app/Input.h"

#include <array>

#include "platform/loop/PlayerLoop.h"

namespace VMR::Platform {

namespace {
struct KeyState {
    bool Pressed = false;
    // The frames in which the last press reads as "down" and the last release as "up"; a tap between
    // two frames reads as both in the next one.
    int64_t DownFrame = -1;
    // -1 matches no frame, so an untouched key reads neither down nor up.
    int64_t UpFrame = -1;
};

struct InputState {
    std::array<KeyState, static_cast<size_t>(KeyCode::Count)> Keys{};
    Vector3 MousePosition;
    Vector2 Scroll;
    Gyroscope Gyro;
    Vector3 Acceleration{0.0f, -1.0f, 0.0f};
};

InputState& State() {
    static InputState state;
    return state;
}

// Without a loop the frame stays 0, so a press is stamped 1 and does not show yet.
int64_t Frame() {
    PlayerLoop* loop = PlayerLoop::TryCurrent();
    return loop ? loop->GetTime().FrameCount : 0;
}

KeyState& Key(KeyCode key) {
    const auto index = static_cast<size_t>(key);
    // A code past the end falls back to slot 0, that of None, so the array is not indexed out of
    // bounds.
    return State().Keys[index < State().Keys.size() ? index : 0];
}

KeyCode MouseKey(int button) {
    switch (button) {
        case 0: return KeyCode::Mouse0;
        case 1: return KeyCode::Mouse1;
        case 2: return KeyCode::Mouse2;
        default: return KeyCode::None;
    }
}
}  // namespace

bool Input::GetKey(KeyCode key) {
    const KeyState& state = Key(key);
    // Pressed turns true at once, so the stamp holds the press back: set in frame 10 it is stamped
    // 11, and reads held from 11 on.
    return key != KeyCode::None && state.Pressed && state.DownFrame <= Frame();
}

bool Input::GetKeyDown(KeyCode key) {
    const KeyState& state = Key(key);
    return key != KeyCode::None && state.DownFrame == Frame();
}

bool Input::GetKeyUp(KeyCode key) {
    const KeyState& state = Key(key);
    return key != KeyCode::None && state.UpFrame == Frame();
}

bool Input::AnyKey() {
    // Starts at 1 to skip None.
    for (size_t i = 1; i < State().Keys.size(); ++i) {
        if (GetKey(static_cast<KeyCode>(i))) return true;
    }
    return false;
}

bool Input::AnyKeyDown() {
    for (size_t i = 1; i < State().Keys.size(); ++i) {
        if (GetKeyDown(static_cast<KeyCode>(i))) return true;
    }
    return false;
}

bool Input::GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }
Vector3 Input::MousePosition() { return State().MousePosition; }
Vector2 Input::MouseScrollDelta() { return State().Scroll; }
Gyroscope& Input::Gyro() { return State().Gyro; }
Vector3 Input::Acceleration() { return State().Acceleration; }

void Input::SetKey(KeyCode key, bool pressed) {
    // Mouse buttons other than 0 to 2 map to None and are dropped here.
    if (key == KeyCode::None) return;
    KeyState& state = Key(key);
    // A repeated press must not move the stamp, or a held key would read as down again.
    if (state.Pressed == pressed) return;
    state.Pressed = pressed;
    // Polled input is sampled as a frame begins, so a change shows in the next frame.
    (pressed ? state.DownFrame : state.UpFrame) = Frame() + 1;
}

void Input::SetMouseButton(int button, bool pressed) { SetKey(MouseKey(button), pressed); }
void Input::SetMousePosition(Vector3 position) { State().MousePosition = position; }
void Input::SetMouseScrollDelta(Vector2 delta) { State().Scroll = delta; }
void Input::SetAcceleration(Vector3 acceleration) { State().Acceleration = acceleration; }
// Assigns into the same static object, so a reference obtained from Gyro stays valid and sees the
// defaults.
void Input::Reset() { State() = InputState{}; }

}  // namespace VMR::Platform
