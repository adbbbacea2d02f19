#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UIBehaviour.h"

namespace VMR::Platform {

// One injected input event, consumed in the input stage of the next frame, in order.
struct UiInputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Scroll, PointerLeave, Key, Text };
    Kind Type = Kind::PointerMove;
    int PointerId = 0;
    InputButton Button = InputButton::Left;
    Vector2 Position;
    Vector2 ScrollDelta;
    EditKey Key = EditKey::Return;
    std::string Characters;
    bool Pasted = false;
};

// Routes pointer input to handlers: ray casts list the objects under the pointer topmost first; a press
// goes to the nearest object from the topmost hit upwards that takes presses (or clicks); the release
// goes back to it and is a click only when released over the same click handler; the drag target is
// fixed at the press and drags start past the pixel threshold; enter and exit follow the hovered chain.
// It also keeps the selected object and hands keys and typed text to it.
class EventSystem : public UIBehaviour {
public:
    EventSystem() = default;
    EventSystem(const EventSystem& other);
    ~EventSystem() override;

    // The most recently enabled event system that is still enabled.
    static EventSystem* Current();

    GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    void SetSelectedGameObject(GameObject* selected);
    void SetSelectedGameObject(GameObject* selected, BaseEventData& eventData);
    bool AlreadySelecting() const { return _selecting; }
    GameObject* FirstSelectedGameObject() const { return _firstSelected.Get(); }
    void SetFirstSelectedGameObject(GameObject* object) { _firstSelected = Handle<GameObject>(object); }
    int PixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { _pixelDragThreshold = pixels; }

    // Everything under the record's position, topmost first (UI before physics hits).
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // The record of a pointer, or null when the pointer is unknown (released and left).
    PointerEventData* GetPointer(int pointerId) const;
    bool IsPointerOverGameObject(int pointerId) const;

    // Injected input, delivered in the next input stage (TestInput is the friendly front).
    static void Enqueue(UiInputEvent event);
    static size_t PendingInputCount();
    static void ClearPendingInput();
    // Routes the pending input now (the input stage calls it).
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // What a pointer's hits depend on besides its position: the raycast marks (the tree's shape, what is
    // active, rects, canvases, groups, targets), the screen's size and the cameras' settings.
    struct HitMarks {
        uint64_t Raycast = 0;
        uint64_t Cameras = 0;
        int Width = 0;
        int Height = 0;
        bool operator==(const HitMarks&) const = default;
    };
    static HitMarks CurrentHitMarks();

    std::shared_ptr<PointerEventData> Record(int pointerId);
    void UpdateHover(PointerEventData& record);
    GameObject* RaycastFirst(PointerEventData& record);
    void HandleEnterExit(PointerEventData& record, GameObject* newEnter);
    void Press(PointerEventData& record, GameObject* current);
    void Drag(PointerEventData& record);
    void Release(PointerEventData& record, GameObject* current);
    void Move(PointerEventData& record, Vector2 position);
    void Leave(int pointerId);
    void Apply(const UiInputEvent& event);

    std::map<int, std::shared_ptr<PointerEventData>> _pointers;
    // The marks as they stood at each pointer's last ray cast.
    std::map<int, HitMarks> _castAt;
    Handle<GameObject> _selected;
    Handle<GameObject> _firstSelected;
    int _pixelDragThreshold = 10;
    bool _selecting = false;
    PlayerLoop::HookId _hook = 0;
    PlayerLoop* _hookLoop = nullptr;
};

}  // namespace VMR::Platform
