/*
 * Bundles the scene parts of a single row behind a few setters and a click stream, so the dropdown
 * never touches the parts directly. The row knows neither its index nor its dropdown; the
 * subscriber to ClickEvent supplies that link.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"
#include "ui/pointer/ClickEvent.h"
#include "ui/pointer/Hoverable.h"

namespace VMR::Core::UI {

// One value row of a CustomDropdown.
class CustomDropdownEntry : public Platform::Behaviour {
public:
    static constexpr float HOVER_ALPHA = 0.005f;
    // Serves both as the text's left edge without an icon and as the gap after the icon.
    static constexpr float TEXT_MARGIN = 20.0f;

    CustomDropdownEntry() = default;
    // Leaves out the hover subscription, whose handler is bound to the source row; the copy makes
    // its own in Start. A new part handle has to be added here and in RemapReferences.
    CustomDropdownEntry(const CustomDropdownEntry& other)
        : Platform::Behaviour(other),
          _rect(other._rect),
          _background(other._background),
          _text(other._text),
          _icon(other._icon),
          _click(other._click),
          _hover(other._hover) {}

    // Hover has to be set before Start, which subscribes to it once; the other parts are looked up
    // at each use.
    void SetParts(Platform::RectTransform* rect, Platform::Image* background, Platform::Text* text, Platform::Image* icon,
                  Clickable* click, Hoverable* hover) {
        _rect = rect;
        _background = background;
        _text = text;
        _icon = icon;
        _click = click;
        _hover = hover;
    }

    Platform::Observable<UI::ClickEvent> ClickEvent() const;
    void SetText(const std::string& text);
    // Null hides the icon and moves the text back to the plain margin.
    void SetIcon(std::shared_ptr<Platform::Sprite> sprite);
    void SetHeight(float height);

protected:
    void Start() override;
    void OnDestroy() override { _hovered.Dispose(); }
    void RemapReferences(const Platform::ReferenceMap& map) override {
        map.RemapAll(_rect, _background, _text, _icon, _click, _hover);
    }

private:
    Platform::Handle<Platform::RectTransform> _rect;
    Platform::Handle<Platform::Image> _background;
    Platform::Handle<Platform::Text> _text;
    Platform::Handle<Platform::Image> _icon;
    Platform::Handle<Clickable> _click;
    Platform::Handle<Hoverable> _hover;
    Platform::Disposable _hovered;
};

}  // namespace VMR::Core::UI
