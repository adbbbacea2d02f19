/*
 * Declares the switch behind the overlay's button, which holds its panels through handles,
 * remembers which side is chosen and owns the token of the flip in progress.
 */
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Button;
class CancellationToken;
class CancellationTokenSource;
class Image;
class RectTransform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::View {

// Flips the overlay between the wheel and the runes legend, turning them like the faces of a card.
class PlayHeptagramRunesToggleController : public Platform::Behaviour {
public:
    // Distance of the dot from the middle on either side: -40 untoggled, 40 toggled. The view
    // builder places the dot with this same constant.
    static constexpr float KNOB_X = 40.0f;

    // Any handle may be empty; the code checks each before use.
    struct Parts {
        Platform::Handle<Platform::RectTransform> Heptagram;
        Platform::Handle<Platform::RectTransform> Runes;
        Platform::Handle<Platform::Button> Button;
        Platform::Handle<Platform::RectTransform> Dot;
        Platform::Handle<Platform::Image> InnerHeptagram;
        Platform::Handle<Platform::Image> InnerRunes;
    };

    PlayHeptagramRunesToggleController();
    PlayHeptagramRunesToggleController(const PlayHeptagramRunesToggleController& other);
    ~PlayHeptagramRunesToggleController() override;

    // Wires the button: the toggle works from then on.
    void SetParts(Parts parts);
    bool IsToggled() const { return _isToggled; }
    void OnToggleClicked();

protected:
    void OnDestroy() override;

private:
    Platform::Task<> SetToggleAsync(bool isToggled, Platform::CancellationToken token);
    Platform::Task<> ScalePanelAsync(Platform::Handle<Platform::RectTransform> panel, bool isVisible, float duration,
                                     Platform::CancellationToken token);

    Parts _parts;
    // Empty until the first click; destroying the component cancels it.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    // False means the wheel is on show, so the scene has to be built in that state: runes at zero
    // width, dot on the left.
    bool _isToggled = false;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::View
