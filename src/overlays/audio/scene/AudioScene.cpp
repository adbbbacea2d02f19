/*
 * Registers a build function for the audio scene; when it runs, it creates the controller object,
 * adds a debugger object in the editor, and hands the scene an installer for its bindings.
 */
#include "overlays/audio/scene/AudioScene.h"

#include <memory>

#include "overlays/audio/scene/AudioController.h"
#include "overlays/audio/scene/AudioDebugger.h"
#include "overlays/audio/scene/AudioInstaller.h"
#include "platform/app/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/math/AnimationCurve.h"

namespace VMR::Core::Scenes::Context::Audio {

using namespace Platform;

namespace {

void Build(SceneBuildContext& context) {
    GameObject& root = context.CreateRoot("AudioController");
    AudioController& controller = root.AddComponent<AudioController>();
    // A gentle ease from silence to full volume: the two ends of a volume slider change the sound least.
    controller.VolumeCompensation = std::make_shared<const AnimationCurve>(AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f));
    if (Application::IsEditor()) context.CreateRoot("AudioDebugger").AddComponent<AudioDebugger>();
    // The installer lives in a shared_ptr that the callback copies, so it survives the end of
    // Build and is still there when the container is filled.
    auto installer = std::make_shared<AudioInstaller>(controller);
    context.SetInstaller([installer](DiContainer& container) { installer->InstallBindings(container); });
}

}  // namespace

void AudioScene::Register(SceneManager& scenes) {
    // With this check a second call leaves the first registration in place.
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), Build);
}

}  // namespace VMR::Core::Scenes::Context::Audio
