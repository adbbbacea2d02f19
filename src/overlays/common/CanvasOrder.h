#pragma once

namespace VMR::Core::Scenes::Context {

// Sorting orders of the overlay layer's canvases, bottom to top. A toast canvas given order 10 by its
// caller lies above the overlay scenes.
struct CanvasOrder {
    static constexpr int BACKGROUND_PANELS = -100;
    static constexpr int MAIN_SCENES = 0;
    // Below the bars: the settings keep the header above them and close by the quit footer.
    static constexpr int SETTINGS = 1;
    static constexpr int LAYOUT_BARS = 2;
    static constexpr int TOASTS = 3;
    static constexpr int OVERLAY_SCENES = 5;
    static constexpr int LOADING = 50;
    static constexpr int POPUPS = 100;
    static constexpr int TRANSITION_COVER = 200;
};

}  // namespace VMR::Core::Scenes::Context
