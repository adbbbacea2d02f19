/*
 * Turns queued input into handler calls during the loop's input stage. Process drains a queue
 * shared by all event systems, and Apply routes the events through per-pointer records that carry
 * position, hover chain, press and drag state from one event to the next. A move or press ray
 * casts first, then updates enter and exit, then drags or presses, because the later steps read
 * the hit stored by the first. Handlers may destroy objects, change the selection or switch this
 * system off in mid-delivery, which is why handles and shared pointers carry objects and records
 * across those calls.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <deque>

#include "platform/app/Screen.h"
#include "platform/core/RaycastChanges.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/ExecuteEvents.h"

namespace VMR::Platform {

namespace {
// Kept in the order of enabling, so the back entry is the current system.
std::vector<Handle<EventSystem>>& Systems() {
    static std::vector<Handle<EventSystem>> systems;
    return systems;
}

// Belongs to no single system, so events queued while none is enabled wait for the next one.
std::deque<UiInputEvent>& Pending() {
    static std::deque<UiInputEvent> pending;
    return pending;
}

// Topmost first: screen overlays above camera canvases, then camera depth, sorting layer, sorting order,
// hierarchy (drawn later is on top), distance. Physics hits come after every UI hit.
bool Above(const RaycastResult& a, const RaycastResult& b) {
    // The sort needs a strict weak ordering, so each key decides only when it differs, and two
    // equal hits answer false both ways.
    if (a.FromPhysics != b.FromPhysics) return !a.FromPhysics;
    if (a.FromPhysics) return a.Distance < b.Distance;
    if (a.ScreenSpaceOverlay != b.ScreenSpaceOverlay) return a.ScreenSpaceOverlay;
    if (!a.ScreenSpaceOverlay && a.CameraDepth != b.CameraDepth) return a.CameraDepth > b.CameraDepth;
    if (a.SortingLayer != b.SortingLayer) return a.SortingLayer > b.SortingLayer;
    if (a.SortingOrder != b.SortingOrder) return a.SortingOrder > b.SortingOrder;
    if (a.HierarchyOrder != b.HierarchyOrder) {
        // The operands are swapped to put the later path first: {0,2} goes above {0,1}. A prefix
        // compares as less, so a child {0,2,1} also goes above its parent {0,2}.
        return std::lexicographical_compare(b.HierarchyOrder.begin(), b.HierarchyOrder.end(),
                                            a.HierarchyOrder.begin(), a.HierarchyOrder.end());
    }
    return a.Distance < b.Distance;
}

// Collected as handles because a text handler may destroy a sibling component; callers check each
// one again just before calling it.
std::vector<Handle<Component>> TextHandlers(const GameObject& object) {
    std::vector<Handle<Component>> handlers;
    for (ITextInputHandler* handler : object.GetComponents<ITextInputHandler>()) {
        if (auto* component = dynamic_cast<Component*>(handler)) handlers.emplace_back(component);
    }
    return handlers;
}

// Finds the nearest shared ancestor, which may be a or b itself; objects in separate trees have
// none and give null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* x = &a->GetTransform(); x; x = x->Parent()) {
        for (Transform* y = &b->GetTransform(); y; y = y->Parent()) {
            if (x == y) return &x->GetGameObject();
        }
    }
    return nullptr;
}
}  // namespace

// Only the drag threshold is copied. Pointers, selection and the loop hook keep their defaults, so
// destroying the copy cannot remove the hook of the original.
EventSystem::EventSystem(const EventSystem& other)
    : UIBehaviour(other), _pixelDragThreshold(other._pixelDragThreshold) {}

// The hook's callback captures this, so it must not outlive the object.
EventSystem::~EventSystem() {
    if (_hookLoop) _hookLoop->RemoveHook(_hook);
}

EventSystem* EventSystem::Current() {
    auto& systems = Systems();
    std::erase_if(systems, [](const Handle<EventSystem>& h) { return !h.IsAlive(); });
    return systems.empty() ? nullptr : systems.back().Get();
}

void EventSystem::OnEnable() {
    auto& systems = Systems();
    // Dropping an existing entry before appending keeps the list free of duplicates and makes a
    // re-enabled system the current one.
    std::erase_if(systems, [this](const Handle<EventSystem>& h) { return !h.IsAlive() || h.Get() == this; });
    systems.emplace_back(this);
    if (!_hookLoop) {
        _hookLoop = &GetGameObject().GetEngine().Loop();
        // Enabled systems all hold a hook, but only the current one processes, so the shared queue
        // is drained by one system and another takes over without registering anything.
        _hook = _hookLoop->AddHook(LoopStage::Input, PlayerLoop::ComponentOrder, [this] {
            if (Current() == this) Process();
        });
    }
    if (!_selected && _firstSelected) SetSelectedGameObject(_firstSelected.Get());
}

void EventSystem::OnDisable() {
    std::erase_if(Systems(), [this](const Handle<EventSystem>& h) { return !h.IsAlive() || h.Get() == this; });
    if (_hookLoop) {
        _hookLoop->RemoveHook(_hook);
        _hookLoop = nullptr;
    }
    // Pointers held by a disabled system are let go without notifications.
    _pointers.clear();
    _castAt.clear();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    BaseEventData data(this);
    SetSelectedGameObject(selected, data);
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData& eventData) {
    // A handler that changes the selection from inside OnDeselect or OnSelect is ignored here,
    // which prevents recursion and keeps the running change intact.
    if (_selecting) return;
    if (_selected.Get() == selected) return;
    _selecting = true;
    GameObject* previous = _selected.Get();
    // During OnDeselect the old object still counts as selected; by OnSelect the new one does.
    ExecuteEvents::Execute(previous, eventData, &IDeselectHandler::OnDeselect);
    _selected = Handle<GameObject>(selected);
    ExecuteEvents::Execute(selected, eventData, &ISelectHandler::OnSelect);
    _selecting = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    for (BaseRaycaster* raycaster : BaseRaycaster::All()) {
        if (!raycaster->IsActiveAndEnabled()) continue;
        raycaster->Raycast(eventData, results);
    }
    // Stability leaves hits that tie on all keys in the order the raycasters reported them.
    std::stable_sort(results.begin(), results.end(), Above);
    for (size_t i = 0; i < results.size(); ++i) results[i].Index = static_cast<int>(i);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    // The const_cast is there because a record stores a non-const handle to its system.
    PointerEventData data(const_cast<EventSystem*>(this));
    data.Position = screenPoint;
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    return results;
}

PointerEventData* EventSystem::GetPointer(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : it->second.get();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    PointerEventData* record = GetPointer(pointerId);
    return record && record->PointerEnter.IsAlive();
}

void EventSystem::Enqueue(UiInputEvent event) { Pending().push_back(std::move(event)); }

size_t EventSystem::PendingInputCount() { return Pending().size(); }

void EventSystem::ClearPendingInput() { Pending().clear(); }

// Creates the record on first use. It outlives the release, keeping hover and click history until
// the pointer leaves or the system is disabled. Callers hold the returned shared pointer, so the
// record survives even if a handler empties the map.
std::shared_ptr<PointerEventData> EventSystem::Record(int pointerId) {
    auto& slot = _pointers[pointerId];
    if (!slot) {
        slot = std::make_shared<PointerEventData>(this);
        slot->PointerId = pointerId;
    }
    return slot;
}

EventSystem::HitMarks EventSystem::CurrentHitMarks() {
    return {RaycastChanges::Count(), Camera::SettingsHash(), Screen::Width(), Screen::Height()};
}

GameObject* EventSystem::RaycastFirst(PointerEventData& record) {
    // Noted before the cast: if something changes while the raycasters run, the stored marks are
    // already out of date and the next idle pass casts again.
    _castAt[record.PointerId] = CurrentHitMarks();
    std::vector<RaycastResult> results;
    RaycastAll(record, results);
    // An empty result overwrites the previous hit, so the record never keeps a stale target.
    record.PointerCurrentRaycast = results.empty() ? RaycastResult() : results.front();
    return record.PointerCurrentRaycast.Target.Get();
}

void EventSystem::HandleEnterExit(PointerEventData& record, GameObject* newEnter) {
    // With nothing under the pointer now, or the old object destroyed, there is no chain to
    // compare, so all hovered objects get an exit. In the second case the new chain is then
    // entered from scratch.
    if (!newEnter || !record.PointerEnter.IsAlive()) {
        // Iterates over a copy because exit handlers run while the record's own list is open to
        // change.
        const std::vector<Handle<GameObject>> hovered = record.Hovered;
        for (const auto& handle : hovered) ExecuteEvents::Execute(handle.Get(), record, &IPointerExitHandler::OnPointerExit);
        record.Hovered.clear();
        if (!newEnter) {
            record.PointerEnter.Reset();
            return;
        }
    }
    if (record.PointerEnter.Get() == newEnter) return;
    GameObject* oldEnter = record.PointerEnter.Get();
    // Objects from the common root upwards stay hovered and hear nothing. Going from A/B/C to A/D,
    // the root is A: C and then B get an exit, D gets an enter. Moving from a parent onto its
    // child sends the parent no exit.
    Handle<GameObject> root(CommonRoot(oldEnter, newEnter));
    if (oldEnter) {
        std::vector<Handle<GameObject>> leaving;
        for (Transform* at = &oldEnter->GetTransform(); at; at = at->Parent()) {
            if (root && &root->GetTransform() == at) break;
            leaving.emplace_back(&at->GetGameObject());
        }
        for (const auto& handle : leaving) {
            ExecuteEvents::Execute(handle.Get(), record, &IPointerExitHandler::OnPointerExit);
            // Removed one by one as the exits go out, so a handler sees the objects still hovered;
            // dead entries are swept out too.
            std::erase_if(record.Hovered, [&](const Handle<GameObject>& h) { return h == handle || !h.IsAlive(); });
        }
    }
    record.PointerEnter = Handle<GameObject>(newEnter);
    std::vector<Handle<GameObject>> entering;
    for (Transform* at = &newEnter->GetTransform(); at; at = at->Parent()) {
        if (root && &root->GetTransform() == at) break;
        entering.emplace_back(&at->GetGameObject());
    }
    for (const auto& handle : entering) {
        ExecuteEvents::Execute(handle.Get(), record, &IPointerEnterHandler::OnPointerEnter);
        // Recorded whether or not a handler took the enter, since the list describes the chain and
        // not the deliveries.
        if (handle.IsAlive()) record.Hovered.push_back(handle);
    }
}

void EventSystem::UpdateHover(PointerEventData& record) { HandleEnterExit(record, RaycastFirst(record)); }

// Expects PointerCurrentRaycast to be fresh, as it becomes the press ray cast. The press state is
// set up before any handler runs, so OnPointerDown may already adjust it.
void EventSystem::Press(PointerEventData& record, GameObject* current) {
    record.IsPressed = true;
    record.EligibleForClick = true;
    record.Delta = Vector2::Zero();
    record.Dragging = false;
    record.UseDragThreshold = true;
    record.PressPosition = record.Position;
    record.PointerPressRaycast = record.PointerCurrentRaycast;

    // Pressing outside the selection clears it (a selectable that takes the press selects itself).
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(current) != _selected.Get()) SetSelectedGameObject(nullptr, record);

    // OnPointerDown may destroy the object, so the lookups that follow go through this handle.
    Handle<GameObject> currentHandle(current);
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(current, record, &IPointerDownHandler::OnPointerDown);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentHandle.Get());
    // An object that takes clicks but not presses still becomes the press target; without this,
    // Release would find no match and send no click.
    if (!pressed) pressed = clickHandler;

    const double now = GetGameObject().GetEngine().Loop().GetTime().UnscaledTime;
    if (pressed && record.LastPress.Get() == pressed) {
        // Presses on the same object at 10.0, 10.2 and 10.6 seconds count 1, 2 and 1: the gap of
        // 0.2 is under 0.3, the gap of 0.4 is not. Unscaled time keeps the count independent of
        // the time scale.
        record.ClickCount = now - record.ClickTime < 0.3 ? record.ClickCount + 1 : 1;
    } else {
        record.ClickCount = 1;
    }
    record.ClickTime = now;
    record.PointerPress = Handle<GameObject>(pressed);
    record.LastPress = Handle<GameObject>(pressed);
    record.RawPointerPress = currentHandle;
    record.PointerClick = Handle<GameObject>(clickHandler);
    record.PointerDrag = Handle<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(currentHandle.Get()));
    if (GameObject* drag = record.PointerDrag.Get()) {
        ExecuteEvents::Execute(drag, record, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
}

void EventSystem::Drag(PointerEventData& record) {
    GameObject* drag = record.PointerDrag.Get();
    if (!record.IsPressed || !drag || !record.IsPointerMoving()) return;
    if (!record.Dragging) {
        // Distances are compared squared and from the press point, so small steps add up. With a
        // threshold of 10, an offset of (6,8) gives 100 and starts the drag, while (6,7) gives 85
        // and does not.
        const float threshold = static_cast<float>(_pixelDragThreshold);
        const bool past = !record.UseDragThreshold ||
                          (record.PressPosition - record.Position).SqrMagnitude() >= threshold * threshold;
        if (!past) return;
        // Dragging is still false inside OnBeginDrag; the first OnDrag follows in this same call.
        ExecuteEvents::Execute(drag, record, &IBeginDragHandler::OnBeginDrag);
        record.Dragging = true;
        // A drag is never a click, whatever object takes it.
        record.EligibleForClick = false;
        // The pressed object gets its release now because the drag has moved on to another object.
        // Clearing PointerPress keeps Release from sending it a second one.
        if (record.PointerPress.Get() != record.PointerDrag.Get()) {
            ExecuteEvents::Execute(record.PointerPress.Get(), record, &IPointerUpHandler::OnPointerUp);
            record.PointerPress.Reset();
            record.RawPointerPress.Reset();
        }
    }
    // Read again because the begin or release handlers may have destroyed the drag target.
    if (GameObject* alive = record.PointerDrag.Get()) ExecuteEvents::Execute(alive, record, &IDragHandler::OnDrag);
}

// The order is up, click, drop, end of drag. The press state is cleared after the click and drop,
// and Dragging stays true until OnEndDrag returns, so those handlers can still read it.
void EventSystem::Release(PointerEventData& record, GameObject* current) {
    Handle<GameObject> currentHandle(current);
    ExecuteEvents::Execute(record.PointerPress.Get(), record, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentHandle.Get());
    // Pressing one button, sliding to another and releasing gives a different click handler, so
    // neither is clicked.
    if (record.EligibleForClick && clickHandler && record.PointerPress.Get() == clickHandler) {
        ExecuteEvents::Execute(clickHandler, record, &IPointerClickHandler::OnPointerClick);
    }
    if (record.PointerDrag.IsAlive() && record.Dragging) {
        ExecuteEvents::ExecuteHierarchy(currentHandle.Get(), record, &IDropHandler::OnDrop);
    }
    record.EligibleForClick = false;
    record.PointerPress.Reset();
    record.RawPointerPress.Reset();
    record.PointerClick.Reset();
    if (record.Dragging) ExecuteEvents::Execute(record.PointerDrag.Get(), record, &IEndDragHandler::OnEndDrag);
    record.Dragging = false;
    record.PointerDrag.Reset();
    record.IsPressed = false;
}

void EventSystem::Move(PointerEventData& record, Vector2 position) {
    // Must be taken before Position is overwritten, or it would be zero and Drag would ignore the
    // move.
    record.Delta = position - record.Position;
    record.Position = position;
    // Hover goes first so that drag handlers see the hit at the new position.
    UpdateHover(record);
    Drag(record);
}

void EventSystem::Leave(int pointerId) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) return;
    std::shared_ptr<PointerEventData> record = it->second;
    // A held pointer is released over its last known hit, without a new ray cast, so its handlers
    // still get their up and end of drag.
    if (record->IsPressed) Release(*record, record->PointerCurrentRaycast.Target.Get());
    HandleEnterExit(*record, nullptr);
    // Erased by id and not through the iterator, which is invalid if a handler disabled this
    // system and so cleared the map.
    _pointers.erase(pointerId);
    _castAt.erase(pointerId);
}

void EventSystem::Apply(const UiInputEvent& event) {
    using Kind = UiInputEvent::Kind;
    switch (event.Type) {
        case Kind::PointerDown: {
            std::shared_ptr<PointerEventData> record = Record(event.PointerId);
            // A second down without an up closes the earlier press at its old position, before the
            // new position is stored.
            if (record->IsPressed) Release(*record, RaycastFirst(*record));
            record->Button = event.Button;
            record->Delta = event.Position - record->Position;
            record->Position = event.Position;
            GameObject* current = RaycastFirst(*record);
            HandleEnterExit(*record, current);
            // The target is read again from the record because enter and exit handlers may have
            // destroyed it.
            Press(*record, record->PointerCurrentRaycast.Target.Get());
            return;
        }
        case Kind::PointerMove: {
            std::shared_ptr<PointerEventData> record = Record(event.PointerId);
            Move(*record, event.Position);
            return;
        }
        case Kind::PointerUp: {
            std::shared_ptr<PointerEventData> record = Record(event.PointerId);
            // A jump to the release point runs as a move first. Down at (0,0) and up at (30,0) on
            // a draggable object therefore starts a drag under the default threshold and is no
            // click.
            if (event.Position != record->Position) Move(*record, event.Position);
            record->Delta = Vector2::Zero();
            GameObject* current = RaycastFirst(*record);
            if (record->IsPressed) Release(*record, current);
            // Cast again because the release handlers may have moved or hidden what was under the
            // pointer.
            UpdateHover(*record);
            return;
        }
        case Kind::Scroll: {
            std::shared_ptr<PointerEventData> record = Record(event.PointerId);
            if (event.Position != record->Position) Move(*record, event.Position);
            // Set just for this delivery and zeroed afterwards, so IsScrolling does not stay true
            // on the record.
            record->ScrollDelta = event.ScrollDelta;
            GameObject* current = RaycastFirst(*record);
            ExecuteEvents::ExecuteHierarchy(current, *record, &IScrollHandler::OnScroll);
            record->ScrollDelta = Vector2::Zero();
            return;
        }
        case Kind::PointerLeave:
            Leave(event.PointerId);
            return;
        case Kind::Key: {
            GameObject* selected = _selected.Get();
            bool consumed = false;
            if (selected && selected->ActiveInHierarchy()) {
                for (auto& handle : TextHandlers(*selected)) {
                    Component* component = handle.Get();
                    if (!component || !component->IsActiveAndEnabled()) continue;
                    // The call stands before the || so that short-circuiting cannot skip it: later
                    // handlers get the key even when an earlier one consumed it.
                    consumed = dynamic_cast<ITextInputHandler*>(component)->OnEditKey(event.Key) || consumed;
                }
            }
            if (consumed) return;
            BaseEventData data(this);
            // The selection is read again because a key handler may have changed it without
            // consuming the key.
            if (event.Key == EditKey::Return) ExecuteEvents::Execute(_selected.Get(), data, &ISubmitHandler::OnSubmit);
            if (event.Key == EditKey::Escape) ExecuteEvents::Execute(_selected.Get(), data, &ICancelHandler::OnCancel);
            return;
        }
        case Kind::Text: {
            GameObject* selected = _selected.Get();
            if (!selected || !selected->ActiveInHierarchy()) return;
            for (auto& handle : TextHandlers(*selected)) {
                Component* component = handle.Get();
                if (!component || !component->IsActiveAndEnabled()) continue;
                dynamic_cast<ITextInputHandler*>(component)->OnTextInput(event.Characters, event.Pasted);
            }
            return;
        }
    }
}

void EventSystem::Process() {
    // A handler may destroy this system, so the handle is tested before members are touched again.
    Handle<EventSystem> self(this);
    std::vector<int> touched;
    // A frame without input makes no queue of its own: a deque allocates even when empty.
    if (!Pending().empty()) {
        std::deque<UiInputEvent> events;
        // Events that handlers enqueue land in the emptied queue and wait for the next call.
        // Leftovers go back in front of them: with C and D unrouted and E new, the queue becomes
        // C, D, E.
        events.swap(Pending());
        while (!events.empty() && self && IsActiveAndEnabled()) {
            const UiInputEvent event = std::move(events.front());
            events.pop_front();
            touched.push_back(event.PointerId);
            Apply(event);
        }
        if (!self) return;
        // Whatever was not routed (the system went away meanwhile) waits for the next one.
        for (auto it = events.rbegin(); it != events.rend(); ++it) Pending().push_front(std::move(*it));
    }
    // Pointers that did not move still see objects appear and vanish under them; one whose hits cannot
    // have changed since its last ray cast keeps them.
    std::vector<std::shared_ptr<PointerEventData>> idle;
    // Copied out because hover handlers may change the map; the shared pointers keep the records
    // alive meanwhile.
    for (const auto& [id, record] : _pointers) {
        if (std::find(touched.begin(), touched.end(), id) == touched.end()) idle.push_back(record);
    }
    // Skipping casts depends on the marks covering what the raycasters look at; if one does not
    // follow them, all idle pointers are cast.
    const bool followMarks = !idle.empty() && BaseRaycaster::AllFollowMarks();
    for (const auto& record : idle) {
        if (!self) return;
        // Without this, a resting pointer would go on reporting its last movement through
        // IsPointerMoving.
        record->Delta = Vector2::Zero();
        if (followMarks) {
            const auto cast = _castAt.find(record->PointerId);
            // The marks are computed afresh for each pointer, since the handlers run for an
            // earlier one may have changed the scene.
            if (cast != _castAt.end() && cast->second == CurrentHitMarks()) continue;
        }
        UpdateHover(*record);
    }
}

}  // namespace VMR::Platform
