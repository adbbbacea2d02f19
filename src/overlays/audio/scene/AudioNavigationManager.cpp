/*
 * Asks the audio service for one of two tracks, with a fade, each time navigation reports a scene
 * change, going by the current scene's name.
 */
#include "overlays/audio/scene/AudioNavigationManager.h"

#include "overlays/audio/AudioService.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"

namespace VMR::Core::Scenes::Context::Audio {

using Services::Audio::AudioLoopTransition;
using Services::Audio::AudioMusics;

void AudioNavigationManager::Initialize() {
    _sceneChange = _nav.SceneChangeEvent().Subscribe([this](Platform::Unit) { OnSceneChange(); });
}

// The event carries no scene, so the name is read from the navigation service when the event
// arrives.
void AudioNavigationManager::OnSceneChange() {
    const bool duel = _nav.CurrentSceneName() == Services::Navigation::SceneUtils::PLAY_SCENE;
    _audio.PlayMusic(duel ? AudioMusics::bgm_hl_fight : AudioMusics::bgm_hl_menu, AudioLoopTransition::Fade);
}

}  // namespace VMR::Core::Scenes::Context::Audio
