#pragma once

#include "platform/engine/Handle.h"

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
    static constexpr int RUNE_ENTRIES = 3;
    static Platform::Handle<View::PlayCardDetailsController> Build(Platform::RectTransform& canvas);
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::CardDetails
