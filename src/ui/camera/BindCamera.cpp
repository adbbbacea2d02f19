/*
 * Passes the held camera to the service on waking, an empty handle included, then destroys the
 * component alone.
 */
#include "ui/camera/BindCamera.h"

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "ui/camera/CameraBindingService.h"

namespace VMR::Core::UI {

void BindCamera::Awake() {
    if (_camService) _camService->RegisterCamera(_cam.Get());
    Platform::Destroy(*this);
}

}  // namespace VMR::Core::UI
