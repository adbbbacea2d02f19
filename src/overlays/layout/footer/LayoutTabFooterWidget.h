/*
 * Declares the two end states of a tab, its public calls and the state behind its animation.
 * SetParts supplies what the other calls act on, so it belongs before them. SetDefaultCaption may
 * be left out, because a null caption is skipped.
 */
#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Context::Layout {

// One tab of the footer bar. Selecting it fades its selected icon and caption in and raises its icons.
class LayoutTabFooterWidget : public Platform::Behaviour {
public:
    // The y position and height of the icon rect at both ends of the animation. Selecting adds 46
    // to y (-30 to 16) and 30 to the height (150 to 180).
    static constexpr float POSITION_DEFAULT = -30.0f;
    static constexpr float POSITION_SELECTED = 16.0f;
    static constexpr float HEIGHT_DEFAULT = 150.0f;
    static constexpr float HEIGHT_SELECTED = 180.0f;
    // A reversal mid-way also takes the full duration, however short the remaining distance is.
    static constexpr float DURATION = 0.25f;

    LayoutTabFooterWidget() = default;
    LayoutTabFooterWidget(const LayoutTabFooterWidget&) = delete;
    ~LayoutTabFooterWidget() override;

    void SetParts(Platform::Image& defaultIcon, Platform::Image& selectedIcon, Platform::RectTransform& iconsRect,
                  Platform::GameObject& notif, Platform::Text& label, Platform::Button& button);

    // A caption drawn on the unselected icon, shown and hidden with it.
    void SetDefaultCaption(Platform::Text& caption) { _defaultCaption = &caption; }

    Platform::Observable<Platform::Unit> ClickEvent() const;
    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool isSelected);
    void EnableNotification(bool state);

protected:
    void OnDestroy() override;

private:
    Platform::Handle<Platform::Image> _defaultIcon;
    Platform::Handle<Platform::Image> _selectedIcon;
    Platform::Handle<Platform::RectTransform> _iconsRect;
    Platform::Handle<Platform::GameObject> _notif;
    Platform::Handle<Platform::Text> _label;
    Platform::Handle<Platform::Text> _defaultCaption;
    Platform::Handle<Platform::Button> _button;
    // The last requested state, not the visible one: it flips before the animation starts.
    bool _isSelected = false;
    // Owns the source whose token the current animation runs under; empty until the selection
    // first changes.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Context::Layout
