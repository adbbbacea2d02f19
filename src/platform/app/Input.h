#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace VMR::Platform {

enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Escape, Return, Space, Backspace, Tab, Delete,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Mouse0, Mouse1, Mouse2,
    Count
};

struct Gyroscope {
    // Whether the device has one at all (phones played through the input stand-in set it).
    bool supported = false;
    bool enabled = false;
    Quaternion attitude = Quaternion::Identity();
    // Radians per second about each device axis; the unbiased rate has the sensor's drift removed.
    Vector3 rotationRate;
    Vector3 rotationRateUnbiased;
    Vector3 gravity{0.0f, -1.0f, 0.0f};
};

// Polled input, as scripts read it during a frame. A press or release set between frames (or during
// one) shows as "down" / "up" for exactly the next frame; held keys read held from that frame on.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();
    static bool AnyKeyDown();
    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // In screen pixels, origin bottom left.
    static Vector3 MousePosition();
    static Vector2 MouseScrollDelta();
    static Gyroscope& Gyro();
    static Vector3 Acceleration();

    // Driving input (tests, the desktop window).
    static void SetKey(KeyCode key, bool pressed);
    static void PressKey(KeyCode key) { SetKey(key, true); }
    static void ReleaseKey(KeyCode key) { SetKey(key, false); }
    static void SetMouseButton(int button, bool pressed);
    static void SetMousePosition(Vector3 position);
    static void SetMouseScrollDelta(Vector2 delta);
    static void SetAcceleration(Vector3 acceleration);
    static void Reset();
};

}  // namespace VMR::Platform
