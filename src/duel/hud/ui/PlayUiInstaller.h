/*
 * Carries the finished HUD views and their tuning record from the scene build to dependency
 * injection. PlayUiScene's build callback fills a Views value while it creates the objects, then
 * moves it in here with a copy of the record. The scene context later passes its container to
 * InstallBindings, so the views have to be complete before the installer is made.
 */
#pragma once

#include "duel/hud/ui/PlayUiSceneRecord.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
// Forward declarations are enough here, because the header names these types just as references
// and as Handle arguments. Code that calls into a view includes that view's own header.
class DiContainer;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI {

namespace Common {
class PlayAttackWidget;
class PlayAvatarWidget;
class PlayBlastBarWidget;
class PlayBlastButtonWidget;
class PlayChronoWidget;
}  // namespace Common
namespace SwapTurn {
class PlaySwapTurnController;
}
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
namespace Toasts {
class PlayToastController;
}
namespace Pause {
class PlayPauseController;
}
namespace Blasts::View {
class PlayBlastsController;
}
namespace BlastHint::View {
class PlayBlastHintController;
}
namespace BlastsDetails::View {
class PlayBlastsDetailsController;
}
namespace Logs::View {
class PlayLogsContentController;
class PlayLogsLayoutController;
}  // namespace Logs::View
namespace RunesHint {
class PlayRunesHintController;
}
namespace Heptagram::View {
class PlayHeptagramController;
}
namespace CardDetails::View {
class PlayCardDetailsController;
}
namespace Emotes::Sending {
class PlayEmoteSendingController;
}
namespace Emotes::Reception {
class PlayEmoteReceptionController;
}

// The HUD sub-scene's bindings: its views as the placed instances, then its managers, each in the
// order of the scene's two tables; the managers start in that order.
class PlayUiInstaller {
public:
    // What the scene placed; the bars' widgets get their tuning records and sprites here.
    struct Views {
        // A view added to this struct also has to be assigned in PlayUiScene's build callback;
        // otherwise its handle reaches InstallBindings default-constructed.
        Platform::Handle<SwapTurn::PlaySwapTurnController> SwapTurn;
        Platform::Handle<Footer::PlayFooterController> Footer;
        Platform::Handle<Header::PlayHeaderController> Header;
        Platform::Handle<Timers::PlayVignetteController> Vignette;
        Platform::Handle<Sword::PlaySwordController> Sword;
        // Receives the toast view that HudToast builds.
        Platform::Handle<Toasts::PlayToastController> DeckSize;
        Platform::Handle<Pause::PlayPauseController> Pause;
        Platform::Handle<Common::PlayAvatarWidget> FooterAvatar;
        Platform::Handle<Common::PlayAvatarWidget> HeaderAvatar;
        Platform::Handle<Common::PlayAttackWidget> FooterAttack;
        Platform::Handle<Common::PlayAttackWidget> HeaderAttack;
        Platform::Handle<Common::PlayBlastBarWidget> FooterBlastBar;
        Platform::Handle<Common::PlayBlastBarWidget> HeaderBlastBar;
        // Has no header counterpart: the header bar is built with nullptr in the button's place.
        Platform::Handle<Common::PlayBlastButtonWidget> BlastButton;
        Platform::Handle<Common::PlayChronoWidget> FooterChrono;
        Platform::Handle<Common::PlayChronoWidget> HeaderChrono;
        Platform::Handle<Blasts::View::PlayBlastsController> Blasts;
        Platform::Handle<BlastHint::View::PlayBlastHintController> BlastHint;
        Platform::Handle<BlastsDetails::View::PlayBlastsDetailsController> BlastsDetails;
        Platform::Handle<Heptagram::View::PlayHeptagramController> Heptagram;
        Platform::Handle<Logs::View::PlayLogsLayoutController> LogsLayout;
        Platform::Handle<Logs::View::PlayLogsContentController> LogsContent;
        Platform::Handle<RunesHint::PlayRunesHintController> RunesHint;
        Platform::Handle<Emotes::Sending::PlayEmoteSendingController> EmoteSending;
        Platform::Handle<Emotes::Reception::PlayEmoteReceptionController> EmoteReception;
        Platform::Handle<CardDetails::View::PlayCardDetailsController> CardDetails;
    };

    // Both arguments are taken by value and moved into the members, so the installer keeps no
    // reference to the build callback's locals.
    PlayUiInstaller(Views views, PlayUiSceneRecord record) : _views(std::move(views)), _record(std::move(record)) {}

    // Runs from the callback given to SetInstaller, which shares ownership of this object and so
    // keeps it alive until the call.
    void InstallBindings(Platform::DiContainer& container);

private:
    void ApplyTuning(Platform::DiContainer& container);
    void ApplySprites(Platform::DiContainer& container);

    Views _views;
    // An own copy, so the tuning stays readable after the scene build has returned.
    PlayUiSceneRecord _record;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI
