/*
 * Shows and hides a tooltip box in answer to another element's hover and click events, and shifts
 * it by its place in a layout. Start wires the box's button and the external element, hides the
 * box, and initialises it if InitAtStart is set. SetVisible stores the flag, updates the canvas
 * group once initialised and notifies observers. Subscriptions collect in _disposables, which
 * OnDestroy and the destructor dispose.
 */
#include "ui/widgets/Tooltip.h"

#include "platform/app/Input.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "utils/extensions/GridLayoutExtensions.h"

namespace VMR::Core::Scenes::Common {

// Only settings and handles are copied. Visibility, initialisation, subscriptions and the button
// listener are not, so the copy's Start wires its own.
Tooltip::Tooltip(const Tooltip& other)
    : Platform::Behaviour(other),
      Offset(other.Offset),
      RightClick(other.RightClick),
      InitAtStart(other.InitAtStart),
      HideOnAnyClick(other.HideOnAnyClick),
      _mainParent(other._mainParent),
      _container(other._container),
      _layout(other._layout),
      _externalHoverable(other._externalHoverable),
      _externalClickable(other._externalClickable),
      _tooltipGroup(other._tooltipGroup),
      _tooltipButton(other._tooltipButton),
      _target(other._target) {}

Tooltip::~Tooltip() { _disposables.Dispose(); }

void Tooltip::SetParts(const Parts& parts) {
    _mainParent = parts.MainParent;
    _container = parts.Container;
    _layout = parts.Layout;
    _externalHoverable = parts.ExternalHoverable;
    _externalClickable = parts.ExternalClickable;
    _tooltipGroup = parts.TooltipGroup;
    _tooltipButton = parts.TooltipButton;
    _target = parts.Target;
}

void Tooltip::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_mainParent, _container, _layout, _externalHoverable, _externalClickable, _tooltipGroup, _tooltipButton,
                 _target);
}

void Tooltip::SetInitialized(bool initialized) {
    _isInitialized = initialized;
    // The box takes the size of the text its screen wrote before.
    if (initialized) {
        if (auto* rect = Platform::RectTransform::Of(&GetTransform()))
            Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

void Tooltip::SetVisible(bool visible) {
    IsVisible = visible;
    // Before initialisation the group is left alone, while the flag and the notification still go
    // through.
    if (_isInitialized) {
        if (Platform::CanvasGroup* group = _tooltipGroup.Get()) {
            group->SetAlpha(visible ? 1.0f : 0.0f);
            // Alpha only makes the box transparent, so a hidden one also has to let the pointer
            // through and refuse input.
            group->SetBlocksRaycasts(visible);
            group->SetInteractable(visible);
            if (auto* rect = Platform::RectTransform::Of(&group->GetTransform()))
                Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
    _visibilityChange.OnNext(visible);
}

Platform::Graphic* Tooltip::Target() {
    // Looked up on first use and kept; while nothing is found, each call tries again.
    if (!_target) {
        if (Platform::Button* button = _tooltipButton.Get()) _target = button->GetGameObject().GetComponent<Platform::Graphic>();
    }
    return _target.Get();
}

void Tooltip::SetExternalClickable(Core::UI::Clickable* clickable) {
    if (!clickable) return;
    _externalClickable = clickable;
    // RightClick is read here, so changing it later doesn't affect an existing subscription.
    auto clicks = RightClick ? clickable->ObservableRightClickEvent() : clickable->ObservableClickEvent();
    _disposables.Add(clicks.Subscribe([this](const Platform::Unit&) { OnToggle(); }));
}

void Tooltip::SetExternalHoverable(Core::UI::Hoverable* hoverable) {
    if (!hoverable) return;
    _externalHoverable = hoverable;
    _disposables.Add(hoverable->IsHovered().Subscribe([this](const bool& hovered) {
        // The box's own button must not catch the pointer while the element is hovered.
        if (Platform::Graphic* target = Target()) target->SetRaycastTarget(!hovered);
        SetVisible(hovered);
    }));
}

void Tooltip::SetExternalHoverableEnable(bool enable) {
    if (Core::UI::Hoverable* hoverable = _externalHoverable.Get()) hoverable->SetEnabled(enable);
}

void Tooltip::SetExternalClickableEnable(bool enable) {
    if (Core::UI::Clickable* clickable = _externalClickable.Get()) clickable->SetEnabled(enable);
}

void Tooltip::Start() {
    if (Platform::Button* button = _tooltipButton.Get()) _buttonListener = button->OnClick().AddListener([this] { OnTooltipClicked(); });
    SetExternalClickable(_externalClickable.Get());
    SetExternalHoverable(_externalHoverable.Get());
    SetVisible(false);
    if (InitAtStart) SetInitialized(true);
    if (_layout) ShiftOnce();
}

void Tooltip::ShiftOnce() {
    Platform::Transform* container = _container.Get();
    Platform::RectTransform* mainParent = _mainParent.Get();
    if (!container || !mainParent) return;
    // Taken from the current position, so a second call would shift from the already shifted
    // place.
    _tooltipBasePosition = container->LocalPosition();
    const int index = mainParent->GetSiblingIndex();
    int sign = 0;
    if (dynamic_cast<Platform::HorizontalLayoutGroup*>(_layout.Get())) {
        const Platform::Transform* row = mainParent->Parent();
        const int last = row ? row->ChildCount() - 1 : 0;
        // A lone child counts as first, since index 0 is tested before last. With three children
        // and an Offset of x = 40, the first moves by -40, the last by 40 and the middle one by 0.
        if (index == 0)
            sign = -1;
        else if (index == last)
            sign = 1;
    } else if (auto* grid = dynamic_cast<Platform::GridLayoutGroup*>(_layout.Get())) {
        // With 2 items to a row, index 5 is column 1 and shifts by +Offset; with 4, index 6 is
        // column 2 and stays.
        const int column = index % Utils::Extensions::GridLayoutExtensions::DeductItemCountByRow(*grid);
        if (column == 0)
            sign = -1;
        else if (column == 1)
            sign = 1;
    } else {
        return;
    }
    container->SetLocalPosition(_tooltipBasePosition + Offset * static_cast<float>(sign));
}

void Tooltip::Update() {
    // The IsVisible test keeps clicks made while the box is hidden from sending further
    // notifications.
    if (IsVisible && HideOnAnyClick &&
        (Platform::Input::GetMouseButtonDown(0) || Platform::Input::GetMouseButtonDown(1)))
        SetVisible(false);
}

void Tooltip::OnDestroy() {
    // Zero stands for no listener, so a tooltip without a button skips the removal.
    if (_buttonListener != 0) {
        if (Platform::Button* button = _tooltipButton.Get()) button->OnClick().RemoveListener(_buttonListener);
        _buttonListener = 0;
    }
    // Subscriptions end before the subject completes, so a late hover doesn't emit through a
    // completed one.
    _disposables.Dispose();
    _visibilityChange.OnCompleted();
}

}  // namespace VMR::Core::Scenes::Common
