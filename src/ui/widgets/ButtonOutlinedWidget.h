/*
 * Declares the widget's parts, its two looks and the hover source that switches them. The parts
 * and the hover source are set from outside, the button is looked up at start, and the
 * subscription lives in a composite that ends with the widget.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/pointer/Hoverable.h"

namespace VMR::Core::Scenes::Common::UI {

// An outlined button that fills in while hovered, unless its button is not interactable.
class ButtonOutlinedWidget : public Platform::Behaviour {
public:
    static constexpr Platform::Color EMPTY_TEXT_COLOR = Platform::Color::White();
    static constexpr Platform::Color EMPTY_ICON_COLOR{0.050980393f, 0.88235295f, 0.94509804f, 1.0f};
    static constexpr Platform::Color FILLED_COLOR = Platform::Color::Black();

    ButtonOutlinedWidget() = default;
    // Leaves out the button and the subscriptions: the copy finds and makes its own in Start, so
    // the original's handler is not shared.
    ButtonOutlinedWidget(const ButtonOutlinedWidget& other)
        : Platform::Behaviour(other),
          Hoverable(other.Hoverable),
          _bgEmpty(other._bgEmpty),
          _bgFill(other._bgFill),
          _text(other._text),
          _icon(other._icon) {}
    // The hover handler captures this, so its subscription must not outlive the object.
    ~ButtonOutlinedWidget() override { _lifeDisposables.Dispose(); }

    void SetParts(Platform::RectTransform* bgEmpty, Platform::RectTransform* bgFill, Platform::Text* text, Platform::Image* icon) {
        _bgEmpty = bgEmpty;
        _bgFill = bgFill;
        _text = text;
        _icon = icon;
    }
    // Must be set before Start, which subscribes once and does nothing further when it is null.
    // The member has the name of its type, so the type is written with its namespace here.
    Platform::Handle<Core::UI::Hoverable> Hoverable;

protected:
    void Start() override;
    // Returns to the empty look, so a widget disabled while hovered is not still filled when it is
    // enabled again.
    void OnDisable() override { SetEmpty(); }
    void OnDestroy() override { _lifeDisposables.Dispose(); }
    void RemapReferences(const Platform::ReferenceMap& map) override { map.RemapAll(Hoverable, _bgEmpty, _bgFill, _text, _icon); }

private:
    void SetEmpty();
    void SetFilled();

    Platform::Handle<Platform::RectTransform> _bgEmpty;
    Platform::Handle<Platform::RectTransform> _bgFill;
    Platform::Handle<Platform::Text> _text;
    Platform::Handle<Platform::Image> _icon;
    Platform::Handle<Platform::Button> _btn;
    Platform::CompositeDisposable _lifeDisposables;
};

}  // namespace VMR::Core::Scenes::Common::UI
