/*
 * Declares a behaviour that gets its services from Construct and its lights from SetLights. Both
 * calls belong before Start, which reads the intensities and subscribes only to the services it
 * already has. From then on the services' streams drive the lights until OnDestroy.
 */
#pragma once

#include <memory>

#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Light;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayFieldService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayLightsService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayFieldParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers {

// Tints the board's field light with the active element field and dims the point lights on request
// (the hack blast), the directional light going to full meanwhile.
class PlayLightsController : public Platform::Behaviour {
public:
    // Used for both dimming and restoring; the tint takes its duration from the parameters
    // instead.
    static constexpr float POINTS_DURATION = 0.25f;

    using InjectMethod = Platform::Deps<Root::Gameplay::Services::PlayFieldService, Root::Helpers::PlayLightsService,
                                        Root::Parameters::PlayFieldParameters>;
    void Construct(Root::Gameplay::Services::PlayFieldService& field, Root::Helpers::PlayLightsService& lights,
                   Root::Parameters::PlayFieldParameters& params) {
        _field = &field;
        _lights = &lights;
        _params = &params;
    }

    PlayLightsController() = default;
    // Each token source has a single owner, so a copy could not share the running fades.
    PlayLightsController(const PlayLightsController&) = delete;
    ~PlayLightsController() override;

    // Only the field light is required.
    void SetLights(Platform::Light* dirLight, Platform::Light& fieldLight, Platform::Light* pointLight1, Platform::Light* pointLight2);
    // False fades the point lights to 0; true brings all three lights back to the intensities
    // recorded in Start.
    void SetPointLightsVisibles(bool visible);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // `element` has a meaning only when `hasField` is true.
    void OnFieldChanged(bool hasField, int element);
    Platform::Task<> TintAsync(Platform::Handle<Platform::Light> light, float duration, Platform::CancellationToken token,
                               int element, bool hasField);

    // Null until Construct, and tested before use.
    Root::Gameplay::Services::PlayFieldService* _field = nullptr;
    Root::Helpers::PlayLightsService* _lights = nullptr;
    Root::Parameters::PlayFieldParameters* _params = nullptr;
    Platform::Handle<Platform::Light> _dirLight;
    Platform::Handle<Platform::Light> _fieldLight;
    Platform::Handle<Platform::Light> _pointLight1;
    Platform::Handle<Platform::Light> _pointLight2;
    Platform::CompositeDisposable _disposables;
    // One source for each kind of fade, so a new tint leaves a running dimming alone.
    std::unique_ptr<Platform::CancellationTokenSource> _fieldToken;
    std::unique_ptr<Platform::CancellationTokenSource> _pointsToken;
    // The intensities to return to; one stays 0 when its light is absent.
    float _dirLightInitialIntensity = 0.0f;
    float _point1InitialIntensity = 0.0f;
    float _point2InitialIntensity = 0.0f;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers
