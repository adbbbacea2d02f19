#pragma once

namespace VMR::Platform {
class RectTransform;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View {
class PlayBlastsController;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::BlastHint::View {
class PlayBlastHintController;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::BlastsDetails::View {
class PlayBlastsDetailsController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts {

// The blasts' views of the HUD as the editor lays them out on its canvas (1920 x 1080 reference): the
// bar above the player's band, the hint above the bar's place, the details panel in the middle.
class PlayBlastsHud {
public:
    static View::PlayBlastsController& BuildBar(Platform::RectTransform& canvas);
    static BlastHint::View::PlayBlastHintController& BuildHint(Platform::RectTransform& canvas);
    static BlastsDetails::View::PlayBlastsDetailsController& BuildDetails(Platform::RectTransform& canvas);
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts
