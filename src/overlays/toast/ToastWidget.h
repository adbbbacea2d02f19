/*
 * Gives the toast controller one object to drive: text and order are set before a show, position
 * and alpha during a slide.
 */
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Context::Toast {

// The view of one toast: its own canvas, its label and a button that dismisses it.
class ToastWidget : public Platform::Behaviour {
public:
    void SetParts(Platform::Canvas& canvas, Platform::Text& text, Platform::Button& hideButton,
                  Platform::CanvasGroup& group);

    // Emits on each click of the hide button. Within the class this method's name hides the type,
    // which therefore has to be written Platform::Button.
    Platform::Observable<Platform::Unit> Button() const;
    void SetText(const std::string& text);
    void SetSortingOrder(int order);
    void SetAlpha(float alpha);
    // Switches the whole game object, so canvas, label and button go together.
    void SetActive(bool active);
    Platform::RectTransform& Rect() const;
    // Null when the group is not set or gone.
    Platform::CanvasGroup* Group() const { return _group.Get(); }

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Handle<Platform::Canvas> _canvas;
    Platform::Handle<Platform::Text> _text;
    Platform::Handle<Platform::Button> _hideButton;
    Platform::Handle<Platform::CanvasGroup> _group;
};

}  // namespace VMR::Core::Scenes::Context::Toast
