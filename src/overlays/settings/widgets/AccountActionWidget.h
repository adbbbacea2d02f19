/*
 * Declares a row widget whose parts are handed over in one struct and then kept as handles. Clicks
 * come out through ClickEvent, and the enabled look goes in through SetEnable.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class Graphic;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::Settings {

// One selectable row with a title, a subtitle and a radio mark; a disabled row is dimmed to half.
class AccountActionWidget : public Platform::Behaviour {
public:
    static constexpr float DISABLED_ALPHA = 0.5f;

    // Named fields keep the six graphics, all of one type, from being swapped by accident. A field
    // left out stays null, and that part is then skipped.
    struct Parts {
        Platform::Graphic* Background = nullptr;
        Platform::Graphic* Stroke = nullptr;
        Platform::Graphic* Title = nullptr;
        Platform::Graphic* Subtitle = nullptr;
        Platform::Graphic* RadioButtonStroke = nullptr;
        Platform::Graphic* RadioButtonFill = nullptr;
        Platform::Button* Button = nullptr;
    };

    AccountActionWidget() = default;
    // Copies the handles as they are, so the copy refers to the original's parts until
    // RemapReferences translates them.
    AccountActionWidget(const AccountActionWidget& other) = default;

    void SetParts(const Parts& parts);

    Platform::Observable<Platform::Unit> ClickEvent() const;
    // Keeps each part's colour and replaces its alpha.
    void SetAlpha(float alpha);
    void SetEnable(bool isEnabled);

protected:
    // Must list every handle of the class: one left out would keep pointing at the object it was
    // copied from.
    void RemapReferences(const Platform::ReferenceMap& map) override {
        map.RemapAll(_background, _stroke, _title, _subtitle, _radioButtonStroke, _radioButtonFill, _button);
    }

private:
    Platform::Handle<Platform::Graphic> _background;
    Platform::Handle<Platform::Graphic> _stroke;
    Platform::Handle<Platform::Graphic> _title;
    Platform::Handle<Platform::Graphic> _subtitle;
    Platform::Handle<Platform::Graphic> _radioButtonStroke;
    Platform::Handle<Platform::Graphic> _radioButtonFill;
    Platform::Handle<Platform::Button> _button;
};

}  // namespace VMR::Core::Scenes::Transition::Settings
