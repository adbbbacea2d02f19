/*
 * Declares a switch on top of CheckableWidget, adding two images, a sliding knob and a
 * cancellation source of its own. SetParts wires the handles and passes the button to the base
 * class.
 */
#pragma once

#include <memory>

#include "platform/engine/Handle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "ui/widgets/CheckableWidget.h"

namespace VMR::Core::UI {

// An on/off switch whose knob slides to the left half when on and to the right half when off.
class CustomToggle : public CheckableWidget {
public:
    static constexpr float ANIMATION_DURATION = 0.25f;

    CustomToggle() = default;
    // Copies the base state and the three handles but leaves _token null, so a copy shares no
    // cancellation source with the original. The unique_ptr member rules out a defaulted copy.
    CustomToggle(const CustomToggle& other)
        : CheckableWidget(other), _checked(other._checked), _unchecked(other._unchecked), _circle(other._circle) {}
    ~CustomToggle() override;

    void SetParts(Platform::Graphic* checkedImage, Platform::Graphic* uncheckedImage, Platform::RectTransform* circle,
                  Platform::Button* button) {
        _checked = checkedImage;
        _unchecked = uncheckedImage;
        _circle = circle;
        SetButton(button);
    }

protected:
    void OnCheckedChanged(bool isChecked) override;
    void OnDestroy() override;
    // The base remaps its own references first, as the list below covers just the handles declared
    // here.
    void RemapReferences(const Platform::ReferenceMap& map) override {
        CheckableWidget::RemapReferences(map);
        map.RemapAll(_checked, _unchecked, _circle);
    }

private:
    Platform::Task<> SetToggledAsync(bool isChecked, Platform::CancellationToken token);

    Platform::Handle<Platform::Graphic> _checked;
    Platform::Handle<Platform::Graphic> _unchecked;
    Platform::Handle<Platform::RectTransform> _circle;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::UI
