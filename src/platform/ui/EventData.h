#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace VMR::Platform {

class BaseRaycaster;
class Camera;
class EventSystem;
class GameObject;

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// One object found under a screen point by a raycaster.
struct RaycastResult {
    Handle<GameObject> Target;
    Handle<BaseRaycaster> Module;
    float Distance = 0.0f;
    int Index = 0;
    int SortingLayer = 0;  // layer value (draw order), not an id
    int SortingOrder = 0;
    bool ScreenSpaceOverlay = false;
    float CameraDepth = 0.0f;
    bool FromPhysics = false;
    // Sibling indices from the scene root down: later in this order is drawn on top.
    std::vector<int> HierarchyOrder;
    Vector3 WorldPosition;
    Vector3 WorldNormal;
    Vector2 ScreenPosition;

    GameObject* GetGameObject() const { return Target.Get(); }
    bool IsValid() const { return Target.IsAlive() && Module.IsAlive(); }
};

// What every event handler receives. Records are shared: a handler may keep one (through Share) and
// read it later; the event system keeps updating a pointer's record while the pointer is down.
class BaseEventData : public std::enable_shared_from_this<BaseEventData> {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr);
    virtual ~BaseEventData() = default;
    BaseEventData(const BaseEventData&) = default;
    BaseEventData& operator=(const BaseEventData&) = default;

    EventSystem* GetEventSystem() const { return _eventSystem.Get(); }
    GameObject* SelectedObject() const;
    bool Used() const { return _used; }
    void Use() { _used = true; }
    void Reset() { _used = false; }

private:
    Handle<EventSystem> _eventSystem;
    bool _used = false;
};

class PointerEventData : public BaseEventData {
public:
    explicit PointerEventData(EventSystem* eventSystem = nullptr) : BaseEventData(eventSystem) {}

    int PointerId = -1;
    InputButton Button = InputButton::Left;
    Vector2 Position;
    // Movement since the previous notification of this pointer.
    Vector2 Delta;
    Vector2 PressPosition;
    Vector2 ScrollDelta;
    Handle<GameObject> PointerEnter;
    // The object that received the press (and gets the release).
    Handle<GameObject> PointerPress;
    Handle<GameObject> LastPress;
    Handle<GameObject> RawPointerPress;
    // The object, found at the press, that takes the drag notifications.
    Handle<GameObject> PointerDrag;
    Handle<GameObject> PointerClick;
    RaycastResult PointerCurrentRaycast;
    RaycastResult PointerPressRaycast;
    std::vector<Handle<GameObject>> Hovered;
    bool EligibleForClick = false;
    int ClickCount = 0;
    double ClickTime = 0.0;
    bool UseDragThreshold = true;
    bool Dragging = false;
    bool IsPressed = false;

    Camera* EnterEventCamera() const;
    Camera* PressEventCamera() const;
    bool IsPointerMoving() const { return Delta.SqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return ScrollDelta.SqrMagnitude() > 0.0f; }
    bool IsLeftButton() const { return Button == InputButton::Left; }

    // A shared reference to this record; a record made outside the event system is copied.
    std::shared_ptr<PointerEventData> Share();
};

using PointerEventRef = std::shared_ptr<PointerEventData>;
using BaseEventRef = std::shared_ptr<BaseEventData>;

}  // namespace VMR::Platform
