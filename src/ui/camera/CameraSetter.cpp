/*
 * Start launches one task that finds a camera and then sets up the canvas with it. The task is not
 * awaited, so the life token is the only means of ending its wait when the component goes.
 */
#include "ui/camera/CameraSetter.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "ui/camera/CameraBindingService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::UI {

using Utils::Extensions::CancellationTokenSourceExtensions;

CameraSetter::~CameraSetter() { CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken); }

void CameraSetter::Start() {
    _lifeToken = std::make_unique<Platform::CancellationTokenSource>();
    SetCameraAsync(_lifeToken->Token()).Forget();
}

void CameraSetter::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    _lifeToken.reset();
}

Platform::Task<> CameraSetter::SetCameraAsync(Platform::CancellationToken token) {
    if (!_cam) co_return;
    Platform::Camera* camera = _cam->Cam();
    // Waits only when no camera is registered yet; otherwise the canvas is set up without a wait.
    if (!camera) camera = co_await _cam->GetMainCamAsync(token);
    Platform::Canvas* canvas = _canvas.Get();
    // The wait may have been long: the canvas can be gone or the token cancelled by now, and then
    // nothing is changed.
    if (!camera || !canvas || token.IsCancellationRequested()) co_return;
    if (!_disableRenderModeSet) canvas->SetRenderMode(Platform::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(_planeDistance);
    // An empty or all-whitespace name falls back to the default layer.
    canvas->SetSortingLayerName(_layerName.find_first_not_of(" \t\r\n") == std::string::npos ? DEFAULT_LAYER : _layerName);
}

}  // namespace VMR::Core::UI
