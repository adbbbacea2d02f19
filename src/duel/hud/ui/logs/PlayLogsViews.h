#pragma once

#include "platform/engine/Handle.h"

namespace VMR::Platform {
class RectTransform;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs {

namespace View {
class PlayLogsContentController;
class PlayLogsLayoutController;
}  // namespace View

// The log panel as the editor lays it out: the menu's header and footer bars around the duel history,
// whose entry templates wait hidden under it.
class PlayLogsViews {
public:
    static constexpr float ENTRY_WIDTH = 860.0f;
    static constexpr float ENTRY_HEIGHT = 150.0f;

    struct Built {
        Platform::Handle<View::PlayLogsContentController> Content;
        Platform::Handle<View::PlayLogsLayoutController> Layout;
    };

    static Built Build(Platform::RectTransform& canvas);
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs
