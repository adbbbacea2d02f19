/*
 * Runs the draggable sort list. Awake collects the widgets, remembers their starting order and
 * listens to their drag events. During a drag a placeholder keeps the free slot in the list while
 * the widget itself floats under the content's parent; on release the widget takes the
 * placeholder's slot. Drop and reset both change the hierarchy first and raise their event last,
 * so listeners read the finished order.
 */
#include "collection/shell/filters/NewCollectionSortUIController.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventData.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/widgets/ToggleSwitch.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

using namespace Platform;

void SortWidget::SetParts(SortType type, Common::ToggleSwitch* toggleSwitch) {
    _sortType = type;
    _toggleSwitch = toggleSwitch;
}

void SortWidget::SetDesc(bool isDesc) {
    if (auto* toggle = _toggleSwitch.Get()) toggle->SetIsOn(isDesc, true);
}

// A widget without a switch counts as ascending.
bool SortWidget::GetIsDesc() const {
    const auto* toggle = _toggleSwitch.Get();
    return toggle && toggle->GetIsOn();
}

GameObject* NewCollectionSortUIController::Content() const { return _parts.Content.Get(); }

void NewCollectionSortUIController::Awake() {
    Widgets.clear();
    if (auto* content = _parts.Content.Get())
        for (SortWidget* widget : content->GetComponentsInChildren<SortWidget>(true)) Widgets.emplace_back(widget);
    // Sorted by sibling index on a copy, so a reset can use each position in this vector as the
    // target index.
    _initialOrder = Widgets;
    std::stable_sort(_initialOrder.begin(), _initialOrder.end(), [](const auto& a, const auto& b) {
        return a->GetGameObject().GetTransform().GetSiblingIndex() < b->GetGameObject().GetTransform().GetSiblingIndex();
    });
    for (const auto& handle : Widgets) {
        SortWidget* widget = handle.Get();
        widget->OnBeginDragEvent.Add([this](SortWidget* w, PointerEventData* d) { HandleBeginDrag(w, d); });
        widget->OnDragEvent.Add([this](SortWidget* w, PointerEventData* d) { HandleDrag(w, d); });
        widget->OnEndDragEvent.Add([this](SortWidget* w, PointerEventData* d) { HandleEndDrag(w, d); });
    }
    if (auto* reset = _parts.ResetButton.Get())
        _subscriptions.Add(reset->OnClickAsObservable().Subscribe([this](const Unit&) { ResetWidgetsToDefault(); }));
}

// Nothing is changed when the widget or the content is missing, and without a placeholder
// HandleDrag then does nothing either.
void NewCollectionSortUIController::HandleBeginDrag(SortWidget* widget, PointerEventData*) {
    auto* content = _parts.Content.Get();
    if (!widget || !content) return;
    Transform& moved = widget->GetGameObject().GetTransform();
    RectTransform& placeholder = RectTransform::Create("Placeholder", content->GetTransform());
    auto& element = placeholder.GetGameObject().AddComponent<LayoutElement>();
    // The placeholder takes the widget's layout size, or its rectangle's size when it has no
    // LayoutElement, so the other keys don't close up or shift.
    if (const auto* own = widget->GetGameObject().GetComponent<LayoutElement>()) {
        element.SetPreferredWidth(own->PreferredWidth());
        element.SetPreferredHeight(own->PreferredHeight());
    } else if (const auto* rect = RectTransform::Of(&moved)) {
        element.SetPreferredWidth(rect->SizeDelta().x);
        element.SetPreferredHeight(rect->SizeDelta().y);
    }
    // Must come before the widget is moved out: its sibling index is a list position only while it
    // is still a child of the content.
    placeholder.SetSiblingIndex(moved.GetSiblingIndex());
    _placeholder = placeholder.GetGameObject();
    _dragParent = moved.Parent() ? &moved.Parent()->GetGameObject() : nullptr;
    // Above the list while it floats.
    if (Transform* over = content->GetTransform().Parent()) moved.SetParent(over, true);
    // Otherwise the same drag could scroll the list under the widget. HandleEndDrag turns it on
    // again.
    if (auto* scroll = _parts.ScrollRect.Get()) scroll->SetEnabled(false);
}

void NewCollectionSortUIController::HandleDrag(SortWidget* widget, PointerEventData* data) {
    auto* content = _parts.Content.Get();
    auto* placeholder = _placeholder.Get();
    if (!widget || !data || !content || !placeholder) return;
    Transform& moved = widget->GetGameObject().GetTransform();
    moved.SetPosition({data->Position.x, data->Position.y, 0});
    Transform& list = content->GetTransform();
    const int placeholderIndex = placeholder->GetTransform().GetSiblingIndex();
    // Looks from the top for the first child that lies below the dragged widget; the placeholder
    // should stand just before it. The placeholder is one of the children scanned.
    for (int i = 0; i < list.ChildCount(); ++i) {
        Transform& child = list.GetChild(i);
        if (moved.Position().y > child.Position().y) {
            // Taking the placeholder out from above child i moves that child up by one. With the
            // placeholder at 1 and the match at 3, the target is 2; with the placeholder at 4 and
            // the match at 3, it is 3. A match on the placeholder itself leaves it where it is.
            const int index = placeholderIndex < i ? i - 1 : i;
            placeholder->GetTransform().SetSiblingIndex(index);
            return;
        }
    }
    // No child lies below the widget, so the slot goes to the end.
    placeholder->GetTransform().SetAsLastSibling();
}

// The clean-up and the event run even when the widget or the content is gone, so the scroll view
// doesn't stay disabled and no placeholder is left behind.
void NewCollectionSortUIController::HandleEndDrag(SortWidget* widget, PointerEventData*) {
    auto* content = _parts.Content.Get();
    auto* placeholder = _placeholder.Get();
    if (widget && content) {
        Transform& moved = widget->GetGameObject().GetTransform();
        moved.SetParent(content->GetTransform(), false);
        // With the placeholder at 2, the widget takes 2 and pushes the placeholder to 3; detaching
        // the placeholder below then leaves no gap.
        if (placeholder) moved.SetSiblingIndex(placeholder->GetTransform().GetSiblingIndex());
    }
    if (placeholder) {
        // Out of the list at once, so the next count of the list's children is the keys only.
        placeholder->GetTransform().SetParent(nullptr, false);
        Platform::Destroy(*placeholder);
    }
    _placeholder = nullptr;
    _dragParent = nullptr;
    if (auto* scroll = _parts.ScrollRect.Get()) scroll->SetEnabled(true);
    OnReorder.Raise();
}

void NewCollectionSortUIController::ResetWidgetsToDefault() {
    for (size_t i = 0; i < _initialOrder.size(); ++i) {
        SortWidget* widget = _initialOrder[i].Get();
        if (!widget) continue;
        // Going upwards keeps the places already filled: putting a widget at i doesn't move those
        // at 0 to i - 1.
        widget->GetGameObject().GetTransform().SetSiblingIndex(static_cast<int>(i));
        if (auto* toggle = widget->Toggle()) {
            toggle->SetIsOn(true, true);
            // The switch ends off, which is ascending.
            toggle->SetIsOn(false, false);
        }
    }
    OnResetRequested.Raise();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
