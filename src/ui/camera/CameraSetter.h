/*
 * Stores the canvas settings that a task begun by Start applies once. The setters only record
 * values, so they must be called before that task reaches the canvas, which is during Start when a
 * camera is already registered. Construct must come before Start too, since without a service the
 * task ends at once and is not repeated.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Canvas;
}

namespace VMR::Core::Services::Camera {
class CameraBindingService;
}

namespace VMR::Core::UI {

// Gives a canvas the main camera, waiting for one to be registered when there is none yet.
class CameraSetter : public Platform::Behaviour {
public:
    static constexpr const char* DEFAULT_LAYER = "UI";
    using InjectMethod = Platform::Deps<Services::Camera::CameraBindingService>;

    CameraSetter() = default;
    // The life token is left out: a copy makes its own in Start, so cancelling one setter does not
    // end the other's wait.
    CameraSetter(const CameraSetter& other)
        : Platform::Behaviour(other),
          _canvas(other._canvas),
          _layerName(other._layerName),
          _disableRenderModeSet(other._disableRenderModeSet),
          _planeDistance(other._planeDistance),
          _cam(other._cam) {}
    ~CameraSetter() override;

    void Construct(Services::Camera::CameraBindingService& service) { _cam = &service; }
    void SetCanvas(Platform::Canvas* canvas) { _canvas = canvas; }
    void SetLayerName(std::string layerName) { _layerName = std::move(layerName); }
    // Leaves the canvas its render mode; the camera, plane distance and layer are still set.
    void SetDisableRenderModeSet(bool disable) { _disableRenderModeSet = disable; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }

protected:
    void Start() override;
    void OnDestroy() override;
    // The service pointer is not remapped, so a copy shares the service with its source.
    void RemapReferences(const Platform::ReferenceMap& map) override { map.Remap(_canvas); }

private:
    Platform::Task<> SetCameraAsync(Platform::CancellationToken token);

    Platform::Handle<Platform::Canvas> _canvas;
    std::string _layerName;
    bool _disableRenderModeSet = false;
    float _planeDistance = 50.0f;
    Services::Camera::CameraBindingService* _cam = nullptr;
    // Null before Start and again after OnDestroy.
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
};

}  // namespace VMR::Core::UI
