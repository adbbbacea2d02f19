#pragma once

namespace VMR::Platform {
class RectTransform;
class SceneBuildContext;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Branches::UI {

struct PlayUiSceneRecord;
namespace Footer {
class PlayFooterController;
}
namespace Header {
class PlayHeaderController;
}
namespace Timers {
class PlayVignetteController;
}
namespace Sword {
class PlaySwordController;
}
namespace Common {
class PlayAttackWidget;
class PlayAvatarWidget;
class PlayBlastBarWidget;
class PlayBlastButtonWidget;
class PlayChronoWidget;
class PlayTurnShadowWidget;
}  // namespace Common

// The two bars' own parts as the editor lays them out around the shared widgets: the footer's
// advantages panel, discard zone and vortex, the header's name, hand size and buttons.
class PlayUiBars {
public:
    // The shader whose effect swirls the discard vortex by its "_Power".
    static constexpr const char* VORTEX_SHADER = "Duel/Vortex";

    struct Shared {
        Common::PlayAvatarWidget* Avatar = nullptr;
        Common::PlayAttackWidget* Attack = nullptr;
        Common::PlayBlastBarWidget* BlastBar = nullptr;
        Common::PlayBlastButtonWidget* BlastButton = nullptr;
        Common::PlayChronoWidget* Chrono = nullptr;
        Common::PlayTurnShadowWidget* Shadow = nullptr;
        float AvatarX = 0.0f;
        float AttackX = 0.0f;
    };

    static Footer::PlayFooterController& BuildFooter(Platform::SceneBuildContext& context, Platform::RectTransform& band,
                                                     const Shared& shared, const PlayUiSceneRecord& record);
    static Header::PlayHeaderController& BuildHeader(Platform::RectTransform& band, const Shared& shared);
    // Over the whole canvas, under the bars.
    static Timers::PlayVignetteController& BuildVignette(Platform::RectTransform& canvas, const PlayUiSceneRecord& record);
    // The swords' container lies in the world; the sword's picture goes on a canvas of that sorting order.
    static Sword::PlaySwordController& BuildSword(Platform::SceneBuildContext& context, Header::PlayHeaderController* header,
                                                  Footer::PlayFooterController* footer, int sortingOrder);
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI
