#pragma once

#include "platform/engine/Handle.h"
#include "platform/math/Color.h"

namespace VMR::Platform {
class RectTransform;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::CardDetails {

namespace View {
class PlayCardDetailsController;
}

// The card details overlay as the editor lays it out: a portrait stage fitted to the screen's height,
// with the zoomed card above the alterations panel and the runes overlay over the card.
class PlayCardDetailsViews {
public:
    // What the editor sets on the overlay.
    struct Look {
        Platform::Color PanelColor{0.08f, 0.07f, 0.16f, 0.96f};
        Platform::Color LineColor{0.16f, 0.15f, 0.28f, 1.0f};
        float CardScale = 2.0f;
        // The pre-placed rune entries: a card shows at most this many runes.
        int RuneEntries = 3;
    };
    static Platform::Handle<View::PlayCardDetailsController> Build(Platform::RectTransform& canvas, const Look& look);
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::CardDetails
