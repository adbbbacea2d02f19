#pragma once

namespace VMR::Platform {
class RectTransform;
class Transform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Branches::UI {

struct PlayUiSceneRecord;
namespace Common {
class PlayAttackWidget;
class PlayAvatarWidget;
class PlayBlastBarWidget;
class PlayBlastButtonWidget;
class PlayChronoWidget;
class PlayTurnShadowWidget;
}  // namespace Common

// The HUD widgets as the editor lays them out, each a named subtree that tree queries find
// ("Avatar/MainFill", "BlastBar/Dots/First/Lock" …); sprites are put on by the installer.
class PlayUiWidgets {
public:
    // The shader name whose effects draw the power gauge's fills.
    static constexpr const char* GAUGE_SHADER = "UI/BlastGauge";

    static Common::PlayAvatarWidget& BuildAvatar(Platform::Transform& parent, float x, float y);
    static Common::PlayAttackWidget& BuildAttack(Platform::Transform& parent, float x, float y);
    static Common::PlayBlastBarWidget& BuildBlastBar(Platform::Transform& parent, float x, float y, bool isPowerDiffAscending);
    static Common::PlayBlastButtonWidget& BuildBlastButton(Platform::Transform& parent, float x, float y, const PlayUiSceneRecord& record);
    static Common::PlayChronoWidget& BuildChrono(Platform::Transform& parent, float x, float y, const PlayUiSceneRecord& record);
    // Over the whole of its parent; `edgeAtTop` puts the highlight on the parent's top edge.
    static Common::PlayTurnShadowWidget& BuildTurnShadow(Platform::Transform& parent, bool edgeAtTop);
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI
