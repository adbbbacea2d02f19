/*
 * Declares a help box component that is wired up through raw element pointers and keeps them as
 * typed handles. A caller passes the elements together in one Parts value, or attaches the outside
 * hover and click sources separately. The inline click handlers both go through SetVisible, and
 * code elsewhere can follow the visibility through an observable whose subject stays private.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/Clickable.h"
#include "ui/pointer/Hoverable.h"

namespace VMR::Core::Scenes::Common {

// A box of help text beside an element: shown while the element is hovered, or toggled by a click on it.
// An element at the start or the end of its row gets the box shifted once, so it stays on screen.
class Tooltip : public Platform::Behaviour {
public:
    // Every pointer starts null, so an element the caller does not name arrives as null rather
    // than as an indeterminate value.
    struct Parts {
        Platform::RectTransform* MainParent = nullptr;
        Platform::Transform* Container = nullptr;
        Platform::LayoutGroup* Layout = nullptr;
        Core::UI::Hoverable* ExternalHoverable = nullptr;
        Core::UI::Clickable* ExternalClickable = nullptr;
        Platform::CanvasGroup* TooltipGroup = nullptr;
        Platform::Button* TooltipButton = nullptr;
        Platform::Graphic* Target = nullptr;
    };

    Tooltip() = default;
    // Written out rather than defaulted, so a field added below is not copied unless the
    // definition takes care of it.
    Tooltip(const Tooltip& other);
    ~Tooltip() override;

    void SetParts(const Parts& parts);
    Platform::Vector3 Offset;
    bool RightClick = false;
    bool InitAtStart = false;
    bool HideOnAnyClick = false;

    bool IsVisible = false;
    // Hands out the read side only; new values can be pushed from inside this class alone.
    Platform::Observable<bool> VisibilityChangeEvent() const { return _visibilityChange.AsObservable(); }

    bool IsInitialized() const { return _isInitialized; }
    void SetInitialized(bool initialized);
    void SetVisible(bool visible);
    // An absent element leaves the earlier attachment in place.
    void SetExternalClickable(Core::UI::Clickable* clickable);
    void SetExternalHoverable(Core::UI::Hoverable* hoverable);
    void SetExternalHoverableEnable(bool enable);
    void SetExternalClickableEnable(bool enable);
    // Works from the public IsVisible field, so code that writes the field directly also decides
    // what the next toggle does.
    void OnToggle() { SetVisible(!IsVisible); }
    // Does not look at the present state: a click on a box already hidden still calls
    // SetVisible(false).
    void OnTooltipClicked() { SetVisible(false); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void ShiftOnce();
    Platform::Graphic* Target();

    Platform::Handle<Platform::RectTransform> _mainParent;
    Platform::Handle<Platform::Transform> _container;
    Platform::Handle<Platform::LayoutGroup> _layout;
    Platform::Handle<Core::UI::Hoverable> _externalHoverable;
    Platform::Handle<Core::UI::Clickable> _externalClickable;
    Platform::Handle<Platform::CanvasGroup> _tooltipGroup;
    Platform::Handle<Platform::Button> _tooltipButton;
    Platform::Handle<Platform::Graphic> _target;
    Platform::Vector3 _tooltipBasePosition;
    bool _isInitialized = false;
    uint64_t _buttonListener = 0;
    Platform::CompositeDisposable _disposables;
    Platform::Subject<bool> _visibilityChange;
};

}  // namespace VMR::Core::Scenes::Common
