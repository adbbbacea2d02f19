#pragma once

#include <string>

#include "platform/math/Vector2.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventHandlers.h"

namespace VMR::Platform {

// Input injected by tests (and by a window, later): each call queues one event that the event system
// routes in the input stage of the next frame, in call order. Positions are screen pixels.
class TestInput {
public:
    static void PointerDown(int pointerId, Vector2 position, InputButton button = InputButton::Left);
    static void PointerMove(int pointerId, Vector2 position);
    static void PointerUp(int pointerId, Vector2 position, InputButton button = InputButton::Left);
    // A pointer that moves without a press (a mouse hovering).
    static void Hover(Vector2 position, int pointerId = 0) { PointerMove(pointerId, position); }
    // The pointer goes away: exits are sent and its record is dropped.
    static void Leave(int pointerId = 0);
    static void Scroll(Vector2 position, Vector2 delta, int pointerId = 0);
    // Press and release at one point within one frame.
    static void Tap(Vector2 position, int pointerId = 0, InputButton button = InputButton::Left);
    // A key goes down: the focused input field (or the selected object) gets it, and polled input
    // reads it held until KeyUp.
    static void KeyDown(EditKey key);
    static void KeyUp(EditKey key);
    // Typed characters, or a paste from the clipboard, for the focused input field.
    static void TypeText(std::string text);
    static void Paste(std::string text);
    // An input method's text still being composed, for the focused input field; empty ends it. Applied
    // at once rather than queued: only the latest composition counts.
    static void Compose(const std::string& text);
};

}  // namespace VMR::Platform
