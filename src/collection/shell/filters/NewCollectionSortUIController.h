/*
 * Declares a sort key widget and the list that owns the dragging of such widgets. A widget only
 * forwards its drag callbacks, with itself as the first argument; the list controller does the
 * moving and then tells its own listeners. Scene parts are held as handles and checked before use,
 * so a missing part switches off what depends on it. Parts have to be set before Awake, which
 * reads the content and the reset button once.
 */
#pragma once

#include <vector>

#include "collection/shell/filters/NewCollectionSortManager.h"
#include "collection/shell/ui/DropdownCallbacks.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/EventHandlers.h"

namespace VMR::Platform {
class Button;
class GameObject;
class ScrollRect;
class Toggle;
class PointerEventData;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Common {
class ToggleSwitch;
}

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// One key of the sort list with its direction switch: on sorts descending. It reports drags on itself.
class SortWidget : public Platform::Behaviour,
                   public Platform::IBeginDragHandler,
                   public Platform::IDragHandler,
                   public Platform::IEndDragHandler {
public:
    using SortType = NewCollectionSortManager::SortType;
    SortWidget() = default;
    SortWidget(const SortWidget&) = delete;
    void SetParts(SortType type, Common::ToggleSwitch* toggleSwitch);

    SortType Type() const { return _sortType; }
    Common::ToggleSwitch* Toggle() const { return _toggleSwitch.Get(); }
    // Redrawn at once.
    void SetDesc(bool isDesc);
    bool GetIsDesc() const;

    // The widget is passed along, so one handler can serve the whole list. The event data pointer
    // refers to the caller's object; don't keep it after the call.
    UI::DropdownCallbacks<SortWidget*, Platform::PointerEventData*> OnBeginDragEvent;
    UI::DropdownCallbacks<SortWidget*, Platform::PointerEventData*> OnDragEvent;
    UI::DropdownCallbacks<SortWidget*, Platform::PointerEventData*> OnEndDragEvent;

    void OnBeginDrag(Platform::PointerEventData& data) override { OnBeginDragEvent.Raise(this, &data); }
    void OnDrag(Platform::PointerEventData& data) override { OnDragEvent.Raise(this, &data); }
    void OnEndDrag(Platform::PointerEventData& data) override { OnEndDragEvent.Raise(this, &data); }

private:
    SortType _sortType = SortType::Animation;
    // May be empty: SetDesc then does nothing and GetIsDesc returns false.
    Platform::Handle<Common::ToggleSwitch> _toggleSwitch;
};

// The sort list: its keys in priority order, reordered by dragging, and a reset to the first order with
// every key ascending.
class NewCollectionSortUIController : public Platform::Behaviour {
public:
    // Without Content no widgets are collected and no drag starts; without ResetButton no click is
    // subscribed; without ScrollRect dragging still works.
    struct Parts {
        Platform::Handle<Platform::ScrollRect> ScrollRect;
        Platform::Handle<Platform::GameObject> Content;
        Platform::Handle<Platform::Button> ResetButton;
    };
    NewCollectionSortUIController() = default;
    NewCollectionSortUIController(const NewCollectionSortUIController&) = delete;
    // Also disposes here, for an object that is destroyed without OnDestroy; the click callback
    // holds a raw pointer to this controller.
    ~NewCollectionSortUIController() override { _subscriptions.Dispose(); }
    void SetParts(Parts parts) { _parts = std::move(parts); }

    // Filled by Awake in the order the search finds them and not rearranged by drags or resets.
    // Use sibling indexes for the current priority.
    std::vector<Platform::Handle<SortWidget>> Widgets;

    // Raised at the end of a drag, once the widget is back under the content and the placeholder
    // is out. It is raised even if the widget landed in its old place.
    UI::DropdownCallbacks<> OnReorder;
    UI::DropdownCallbacks<NewCollectionSortManager::SortType, bool> OnDirectionChanged;
    // Raised after places and switches are restored. A reset doesn't raise OnReorder, so a
    // listener that needs the new order must handle this event too.
    UI::DropdownCallbacks<> OnResetRequested;

    void HandleBeginDrag(SortWidget* widget, Platform::PointerEventData* data);
    void HandleDrag(SortWidget* widget, Platform::PointerEventData* data);
    void HandleEndDrag(SortWidget* widget, Platform::PointerEventData* data);
    void ResetWidgetsToDefault();
    Platform::GameObject* Content() const;

protected:
    void Awake() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    Parts _parts;
    // The widgets by sibling index as they stood at Awake; the position in the vector is the index
    // a reset restores.
    std::vector<Platform::Handle<SortWidget>> _initialOrder;
    // Set only between the beginning and the end of a drag, and HandleDrag relies on that to
    // ignore stray calls.
    Platform::Handle<Platform::GameObject> _placeholder;
    Platform::Handle<Platform::GameObject> _dragParent;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
