/*
 * Makes this object's own scene active and hides the main camera at start, then undoes both on
 * destruction. _switched joins the two halves: if the start found no engine, the teardown touches
 * neither scene nor camera.
 */
#include "inventory/awakening/CameraSwitcher.h"

#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "ui/camera/CameraBindingService.h"

namespace VMR::Core::Scenes::Transition::AwakeningAnimations {

using namespace Platform;

void CameraSwitcher::Start() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    _previousActiveScene = &engine->ActiveScene();
    engine->SetActiveScene(GetGameObject().GetScene());
    _switched = true;
    if (Camera* main = _cameraService ? _cameraService->Cam() : nullptr) {
        _hiddenCamera = main;
        main->GetGameObject().SetActive(false);
    }
}

void CameraSwitcher::OnDestroy() {
    if (!_switched) return;
    _switched = false;
    if (Engine* engine = Engine::TryCurrent()) {
        // The default scene takes over only if this object's scene is still the active one, so a
        // scene activated by others meanwhile stays.
        if (Scene* previous = _previousActiveScene.Get(); previous && previous->IsLoaded()) engine->SetActiveScene(*previous);
        else if (&engine->ActiveScene() == &GetGameObject().GetScene()) engine->SetActiveScene(engine->DefaultScene());
    }
    Camera* main = _cameraService ? _cameraService->Cam() : nullptr;
    // The service may have no camera by now; the one hidden at start is then used.
    if (!main) main = _hiddenCamera.Get();
    if (main) main->GetGameObject().SetActive(true);
}

}  // namespace VMR::Core::Scenes::Transition::AwakeningAnimations
