#pragma once

#include "platform/engine/Handle.h"

namespace VMR::Platform {
class RectTransform;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram {

namespace View {
class PlayHeptagramController;
}

// The duel's element wheel overlay as the editor lays it out: the wheel with its legend and the runes
// legend behind it, a toggle between them and a close control.
class PlayHeptagramViews {
public:
    static Platform::Handle<View::PlayHeptagramController> Build(Platform::RectTransform& canvas);
    // The wheel alone, fitted to a square box that its view scales; the deck screens show it on a panel of
    // their own.
    static Platform::Handle<View::PlayHeptagramController> BuildWheel(Platform::RectTransform& wheel);
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram
