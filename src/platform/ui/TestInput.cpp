/*
 * Feeds made-up input to two readers: the polled Input state, changed at once, and the EventSystem
 * queue, which is routed later. Pointer presses, moves and releases, and key presses, update the
 * polled state first and then queue an event. Because the polled state does not wait for the
 * queue, a press and release made back to back leave the button up for anyone polling afterwards,
 * while both events are still queued.
 */
#include "platform/ui/TestInput.h"

#include "platform/app/Input.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"

namespace VMR::Platform {

namespace {
// Polled input sees the same pointer: scripts that read the mouse button (a touch drives button 0)
// and position find what the event system routes.
void Poll(Vector2 position) { Input::SetMousePosition(Vector3(position.x, position.y, 0.0f)); }

// Home and End have no polled counterpart here and give None, which KeyDown and KeyUp take as a
// sign to leave polled input alone.
KeyCode ToKeyCode(EditKey key) {
    switch (key) {
        case EditKey::Backspace: return KeyCode::Backspace;
        case EditKey::Delete: return KeyCode::Delete;
        case EditKey::Return: return KeyCode::Return;
        case EditKey::Escape: return KeyCode::Escape;
        case EditKey::Tab: return KeyCode::Tab;
        case EditKey::Left: return KeyCode::LeftArrow;
        case EditKey::Right: return KeyCode::RightArrow;
        case EditKey::Home:
        case EditKey::End: return KeyCode::None;
    }
    return KeyCode::None;
}

UiInputEvent Pointer(UiInputEvent::Kind kind, int pointerId, Vector2 position, InputButton button) {
    UiInputEvent event;
    event.Type = kind;
    event.PointerId = pointerId;
    event.Position = position;
    event.Button = button;
    return event;
}
}  // namespace

void TestInput::PointerDown(int pointerId, Vector2 position, InputButton button) {
    Poll(position);
    // The button's enum value serves directly as the polled button index.
    Input::SetMouseButton(static_cast<int>(button), true);
    EventSystem::Enqueue(Pointer(UiInputEvent::Kind::PointerDown, pointerId, position, button));
}

void TestInput::PointerMove(int pointerId, Vector2 position) {
    Poll(position);
    // A move has no button of its own; Left only fills the field.
    EventSystem::Enqueue(Pointer(UiInputEvent::Kind::PointerMove, pointerId, position, InputButton::Left));
}

void TestInput::PointerUp(int pointerId, Vector2 position, InputButton button) {
    Poll(position);
    Input::SetMouseButton(static_cast<int>(button), false);
    EventSystem::Enqueue(Pointer(UiInputEvent::Kind::PointerUp, pointerId, position, button));
}

// Polled position and buttons stay as they were, so a pressed button still needs PointerUp.
void TestInput::Leave(int pointerId) {
    EventSystem::Enqueue(Pointer(UiInputEvent::Kind::PointerLeave, pointerId, {}, InputButton::Left));
}

void TestInput::Scroll(Vector2 position, Vector2 delta, int pointerId) {
    UiInputEvent event = Pointer(UiInputEvent::Kind::Scroll, pointerId, position, InputButton::Left);
    // Pointer does not set the delta, so it is added before the event is queued.
    event.ScrollDelta = delta;
    EventSystem::Enqueue(event);
}

void TestInput::Tap(Vector2 position, int pointerId, InputButton button) {
    PointerDown(pointerId, position, button);
    PointerUp(pointerId, position, button);
}

void TestInput::KeyDown(EditKey key) {
    if (const KeyCode code = ToKeyCode(key); code != KeyCode::None) Input::SetKey(code, true);
    UiInputEvent event;
    event.Type = UiInputEvent::Kind::Key;
    event.Key = key;
    EventSystem::Enqueue(event);
}

// Ends the polled hold only; no event is queued for a release.
void TestInput::KeyUp(EditKey key) {
    if (const KeyCode code = ToKeyCode(key); code != KeyCode::None) Input::SetKey(code, false);
}

void TestInput::TypeText(std::string text) {
    UiInputEvent event;
    event.Type = UiInputEvent::Kind::Text;
    event.Characters = std::move(text);
    EventSystem::Enqueue(event);
}

void TestInput::Paste(std::string text) {
    UiInputEvent event;
    event.Type = UiInputEvent::Kind::Text;
    event.Characters = std::move(text);
    // The flag is what tells a paste from typed text, as both use the Text kind.
    event.Pasted = true;
    EventSystem::Enqueue(event);
}

void TestInput::Compose(const std::string& text) {
    // Acts on the object selected at the time of the call, so events still queued have not moved
    // the selection yet. Without a selected input field nothing happens.
    EventSystem* system = EventSystem::Current();
    GameObject* selected = system ? system->CurrentSelectedGameObject() : nullptr;
    if (!selected) return;
    if (InputField* field = selected->GetComponent<InputField>()) field->SetComposition(text);
}

}  // namespace VMR::Platform
