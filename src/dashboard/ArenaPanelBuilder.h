#pragma once

namespace VMR::Platform {
class RectTransform;
}

namespace VMR::Core::Scenes::Main::Dashboard::UI {

class ArenaUIController;

// The arena panel of the home screen, built in code over the whole canvas and hidden: a dimmed backdrop
// and a panel that slides up from the bottom edge, above the footer's height, with the mode's title,
// the rank block on the left, the deck carousel on the right and the cancel and Fight buttons below.
class ArenaPanelBuilder {
public:
    static constexpr float PANEL_HEIGHT = 930.0f;
    // The footer keeps the strip below the buttons.
    static constexpr float FOOTER_HEIGHT = 150.0f;

    static ArenaUIController& Build(Platform::RectTransform& canvas);
};

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
