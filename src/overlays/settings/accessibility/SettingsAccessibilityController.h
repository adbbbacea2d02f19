#pragma once

#include <string>
#include <vector>

#include "overlays/settings/accessibility/ColorblindMode.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/rx/Observable.h"

namespace VMR::Platform {
class Image;
}
namespace VMR::Core::UI {
class CustomDropdown;
class CustomSlider;
}  // namespace VMR::Core::UI
namespace VMR::Core::Services::Cards {
class ICardDisplayer;
class NewCardUIDisplayer;
}  // namespace VMR::Core::Services::Cards

namespace VMR::Core::Scenes::Transition::Settings {

// The colour-blind filter and its severity, with two sample cards whose glows show the colours a duel
// would use for each side.
class SettingsAccessibilityController : public Platform::Behaviour {
public:
    static constexpr double ThrottleTime = 0.1;

    struct Parts {
        UI::CustomDropdown* ColorblindModeDropdown = nullptr;
        UI::CustomSlider* ColorblindSeveritySlider = nullptr;
        Services::Cards::NewCardUIDisplayer* PlayerCard = nullptr;
        Services::Cards::NewCardUIDisplayer* OpponentCard = nullptr;
        Platform::Image* PlayerGlow = nullptr;
        Platform::Image* OpponentGlow = nullptr;
    };

    SettingsAccessibilityController();
    SettingsAccessibilityController(const SettingsAccessibilityController&) = delete;
    ~SettingsAccessibilityController() override;

    void SetParts(const Parts& parts);

    // The widget values, which may be newer than the stored ones.
    ColorblindMode Mode() const;
    float Severity() const;
    Platform::Observable<int> ColorblindModeEvent() const;
    Platform::Observable<float> ColorblindSeverityEvent() const;
    void SetSeverity(float severity);
    void FillDropdown(const std::vector<std::string>& texts, int selection);
    void SetPlayerGlow(Platform::Color color);
    void SetOpponentGlow(Platform::Color color);
    // Absent once the scene is gone.
    Services::Cards::ICardDisplayer* PlayCard() const;
    Services::Cards::ICardDisplayer* OpponentCard() const;

private:
    Platform::Handle<UI::CustomDropdown> _colorblindModeDropdown;
    Platform::Handle<UI::CustomSlider> _colorblindSeveritySlider;
    Platform::Handle<Services::Cards::NewCardUIDisplayer> _playerCard;
    Platform::Handle<Services::Cards::NewCardUIDisplayer> _opponentCard;
    Platform::Handle<Platform::Image> _playerGlow;
    Platform::Handle<Platform::Image> _opponentGlow;
};

}  // namespace VMR::Core::Scenes::Transition::Settings
