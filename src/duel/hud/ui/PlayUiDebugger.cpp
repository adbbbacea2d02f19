/*
 * Forwards manual test calls to the HUD's controllers, with the gauge values taken from the two
 * public vectors. Each call looks up its handle first and does nothing when it is empty, so the
 * component also works in a scene that has just some of the views.
 */
#include "duel/hud/ui/PlayUiDebugger.h"

#include <cmath>

#include "duel/hud/ui/footer/PlayFooterController.h"
#include "duel/hud/ui/header/PlayHeaderController.h"
#include "duel/hud/ui/sword/PlaySwordController.h"
#include "duel/hud/ui/timers/PlayVignetteController.h"
#include "platform/engine/ReferenceMap.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI {

namespace {
// The default rounding mode rounds halves to even.
int UiDebuggerRound(float value) { return static_cast<int>(std::nearbyint(value)); }
}  // namespace

// A handle added to this class has to be listed here as well, or it is left out of the remapping.
void PlayUiDebugger::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(SwordView, Vignette, Header, Footer); }

Platform::Vector3 PlayUiDebugger::Rounded(Platform::Vector3 power) {
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    return {static_cast<float>(UiDebuggerRound(power.x)), static_cast<float>(UiDebuggerRound(power.y)),
            static_cast<float>(UiDebuggerRound(power.z))};
}

void PlayUiDebugger::SetPlayablePower(bool isPlayer) {
    // Rounding comes before the casts because a cast truncates: 2.7 gives 3 here, where the cast
    // alone would give 2.
    const Platform::Vector3 power = Rounded(isPlayer ? PlayerPlayablePower : OpponentPlayablePower);
    const int value = static_cast<int>(power.x);
    const int max = static_cast<int>(power.y);
    const int diff = static_cast<int>(power.z);
    if (isPlayer) {
        if (auto* footer = Footer.Get()) footer->SetPlayablePower(value, max, diff);
    } else if (auto* header = Header.Get()) {
        header->SetPlayablePower(value, max, diff);
    }
}

void PlayUiDebugger::Attack(bool isPlayer, int level) {
    if (auto* sword = SwordView.Get()) sword->Attack(isPlayer, level, nullptr);
}

void PlayUiDebugger::StopAttack() {
    if (auto* sword = SwordView.Get()) sword->Stop();
}

void PlayUiDebugger::ShowVignette(bool isVisible) {
    if (auto* vignette = Vignette.Get()) vignette->SetPulsing(isVisible);
}

void PlayUiDebugger::ShowChrono(bool isHeader, bool isVisible) {
    if (isHeader) {
        if (auto* header = Header.Get()) header->SetChronoVisible(isVisible);
    } else if (auto* footer = Footer.Get()) {
        footer->SetChronoVisible(isVisible);
    }
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI
