/*
 * Shows or hides the pause overlay by switching its whole game object; without a resolved overlay
 * the call does nothing.
 */
#include "duel/hud/ui/pause/PlayPauseController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Pause {

void PlayPauseController::SetPaused(bool isPaused) {
    if (auto* overlay = Overlay.Get()) overlay->GetGameObject().SetActive(isPaused);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Pause
