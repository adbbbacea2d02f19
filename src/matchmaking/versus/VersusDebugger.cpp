/*
 * Triggers the zoom, burst and backdrop by hand and drops their tasks with Forget, so a caller
 * never learns when one ends. A controller that is gone is skipped.
 */
#include "matchmaking/versus/VersusDebugger.h"

#include "matchmaking/versus/VersusBackgroundController.h"
#include "matchmaking/versus/VersusExplosionController.h"
#include "matchmaking/versus/VersusZoomController.h"

namespace VMR::Core::Scenes::Transition::Versus {

void VersusDebugger::ZoomIn() {
    if (auto* zoom = _zoom.Get()) zoom->ZoomAwaitable().Forget();
}

void VersusDebugger::ZoomHide() {
    if (auto* zoom = _zoom.Get()) zoom->Hide();
}

void VersusDebugger::Explode() {
    if (auto* explosion = _explosion.Get()) explosion->ExplodeAwaitable().Forget();
}

void VersusDebugger::ShowBackground() {
    // A repeated call does nothing until HideBackground has changed the target.
    if (auto* background = _background.Get()) background->ShowAwaitable(true).Forget();
}

void VersusDebugger::HideBackground() {
    if (auto* background = _background.Get()) background->ShowAwaitable(false).Forget();
}

}  // namespace VMR::Core::Scenes::Transition::Versus
