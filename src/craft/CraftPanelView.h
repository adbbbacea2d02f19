#pragma once

#include <string>
#include <string_view>

namespace VMR::Platform {
class RectTransform;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Addressables {
class EditorAssets;
}
namespace VMR::Core::Services::Cards {
struct CardViewSettings;
}

namespace VMR::Core::Scenes::Main::Craft::Scene {

class AwakeningAnimationController;
class CraftController;
class PowerUpAnimationController;

// The craft panel as the editor lays it out: its named parts under a given parent, the craft view and
// its two animations wired to them. The host scene places it and binds the three views.
class CraftPanelView {
public:
    static constexpr std::string_view FILE = "CraftPanel.json";
    static constexpr std::string_view LOG = "CraftPanelView";
    static constexpr std::string_view ROOT = "CraftGlobalContainer";

    struct Built {
        Platform::RectTransform& Root;
        CraftController& Controller;
        PowerUpAnimationController& PowerUp;
        AwakeningAnimationController& Awakening;
    };

    // `assets` may be absent (sprites and materials then stay plain). The panel's root starts inactive,
    // as the item details show the card details view first.
    static Built Build(Platform::Transform& parent, const Services::Cards::CardViewSettings& cardSettings,
                       const Services::Addressables::EditorAssets* assets, const std::string& readOnlyFolder);
};

}  // namespace VMR::Core::Scenes::Main::Craft::Scene
