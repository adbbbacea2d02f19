/*
 * Declares the view of the video section, with change events on one side and fill and lock calls
 * on the other. The caller sets the parts, fills the lists, then subscribes to the events.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
}
namespace VMR::Core::UI {
class CustomDropdown;
}

namespace VMR::Core::Scenes::Transition::Settings {

// The desktop window: display mode, aspect ratio and resolution, applied together by one button.
class SettingsVideoController : public Platform::Behaviour {
public:
    SettingsVideoController();
    // Not copyable, so no second view can drive the same widgets through copied handles.
    SettingsVideoController(const SettingsVideoController&) = delete;
    ~SettingsVideoController() override;

    void SetParts(UI::CustomDropdown& displayModes, UI::CustomDropdown& ratios, UI::CustomDropdown& resolutions,
                  Platform::Button& applyButton);

    // The three dropdown events carry a row index into the list last filled, not a text or an enum
    // value.
    Platform::Observable<int> DisplayModeEvent() const;
    Platform::Observable<int> RatioEvent() const;
    Platform::Observable<int> ResolutionEvent() const;
    Platform::Observable<Platform::Unit> ApplyEvent() const;
    void FillDisplayModes(const std::vector<std::string>& texts, int selection);
    void FillRatios(const std::vector<std::string>& texts, int selection);
    // To be refilled whenever the ratio changes, as each ratio has its own list of resolutions.
    void FillResolutions(const std::vector<std::string>& texts, int selection);
    void SetApplyButtonInteractable(bool isInteractable);
    void SetRatioAndResolutionInteractable(bool isInteractable);
    // Hides the section.
    void Disable();

private:
    // Handles rather than plain pointers, so a destroyed widget reads as null instead of dangling.
    Platform::Handle<UI::CustomDropdown> _displayModesDropdown;
    Platform::Handle<UI::CustomDropdown> _ratiosDropdown;
    Platform::Handle<UI::CustomDropdown> _resolutionsDropdown;
    Platform::Handle<Platform::Button> _applyButton;
};

}  // namespace VMR::Core::Scenes::Transition::Settings
