#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI {

namespace Sword {
class PlaySwordController;
}
namespace Timers {
class PlayVignetteController;
}
namespace Header {
class PlayHeaderController;
}
namespace Footer {
class PlayFooterController;
}

// A development aid of editor runs: shows powers, attacks, the vignette and the chronos by hand.
class PlayUiDebugger : public Platform::Behaviour {
public:
    Platform::Handle<Sword::PlaySwordController> SwordView;
    Platform::Handle<Timers::PlayVignetteController> Vignette;
    Platform::Handle<Header::PlayHeaderController> Header;
    Platform::Handle<Footer::PlayFooterController> Footer;
    // Power, maximum power and power difference of each side's gauge.
    Platform::Vector3 PlayerPlayablePower{3.0f, 10.0f, 0.0f};
    Platform::Vector3 OpponentPlayablePower{3.0f, 10.0f, 0.0f};

    // Each component rounded to the nearest integer, halves to even.
    static Platform::Vector3 Rounded(Platform::Vector3 power);
    void SetPlayablePower(bool isPlayer);
    void Attack(bool isPlayer, int level);
    void StopAttack();
    void ShowVignette(bool isVisible);
    void ShowChrono(bool isHeader, bool isVisible);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI
