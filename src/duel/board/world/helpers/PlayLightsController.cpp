/*
 * Runs two separate fades, each with its own token source: the field light's colour follows the
 * active element, and the other three lights' intensities follow a visibility flag. Start records
 * the intensities to return to and then subscribes, and the two streams start the fades from there
 * on. A fade begins at the light's present value, so one that replaces another goes on without a
 * jump.
 */
#include "duel/board/world/helpers/PlayLightsController.h"

#include <optional>

#include "duel/scene/helpers/PlayLightsService.h"
#include "duel/scene/models/PlayFieldModel.h"
#include "duel/scene/parameters/PlayFieldParameters.h"
#include "duel/scene/services/PlayFieldService.h"
#include "platform/math/Mathf.h"
#include "platform/render/Light.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
}

PlayLightsController::~PlayLightsController() {
    CancellationTokenSourceExtensions::CancelAndDispose(_fieldToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_pointsToken);
}

void PlayLightsController::SetLights(Platform::Light* dirLight, Platform::Light& fieldLight, Platform::Light* pointLight1,
                                     Platform::Light* pointLight2) {
    _dirLight = dirLight;
    // Taken by reference because this light must be given; the other three may be null and are
    // then skipped.
    _fieldLight = fieldLight;
    _pointLight1 = pointLight1;
    _pointLight2 = pointLight2;
}

void PlayLightsController::Start() {
    // Read before the subscriptions below, because their first values arrive at once and may
    // already start a fade that changes these intensities.
    if (_dirLight) _dirLightInitialIntensity = _dirLight->Intensity;
    if (_pointLight1) _point1InitialIntensity = _pointLight1->Intensity;
    if (_pointLight2) _point2InitialIntensity = _pointLight2->Intensity;
    // Both report their current value at once: the lights settle to the present state.
    if (_field)
        _disposables.Add(_field->Field().Subscribe([this](const Root::Gameplay::Services::PlayFieldService::FieldValue& field) {
            // With no field the 0 is only a filler: TintAsync ignores the element when hasField is
            // false.
            OnFieldChanged(field != nullptr, field ? static_cast<int>(field->Element) : 0);
        }));
    if (_lights) _disposables.Add(_lights->ArePointLightsVisibles().Subscribe([this](const bool& visible) { SetPointLightsVisibles(visible); }));
}

void PlayLightsController::OnDestroy() {
    // The subscriptions go first, so no new fade can start once the tokens are cancelled.
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_fieldToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_pointsToken);
    _fieldToken.reset();
    _pointsToken.reset();
}

void PlayLightsController::OnFieldChanged(bool hasField, int element) {
    if (!_params || !_fieldLight) return;
    _fieldToken = CancellationTokenSourceExtensions::Renew(_fieldToken);
    TintAsync(_fieldLight, _params->LightDuration, _fieldToken->Token(), element, hasField).Forget();
}

Platform::Task<> PlayLightsController::TintAsync(Platform::Handle<Platform::Light> light, float duration,
                                                 Platform::CancellationToken token, int element, bool hasField) {
    // An empty optional keeps "no field" apart from an element whose value is 0.
    const std::optional<DTO::TcgCommon::CardElement> field =
        hasField ? std::optional(static_cast<DTO::TcgCommon::CardElement>(element)) : std::nullopt;
    const Platform::Color target = _params->GetColor(field);
    // Start and target are fixed once, and each step is worked out from them, so rounding does not
    // build up. Red from 0.2 to 1.0 at k = 0.5 gives 0.6.
    const Platform::Color start = light->LightColor;
    Core::Utils::Interpolation::Progress step = [light, start, target](float p) {
        if (!light) return;
        const float k = Platform::Mathf::Clamp01(p);
        light->LightColor = Platform::Color(start.r + k * (target.r - start.r), start.g + k * (target.g - start.g),
                                            start.b + k * (target.b - start.b), start.a + k * (target.a - start.a));
    };
    co_await Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, duration, _params->LightEasing, token);
}

// Meant for use after Start: until then the recorded intensities are 0, and asking for visible
// lights would fade them to 0.
void PlayLightsController::SetPointLightsVisibles(bool visible) {
    _pointsToken = CancellationTokenSourceExtensions::Renew(_pointsToken);
    struct Fade {
        Platform::Handle<Platform::Light> Light;
        float Start;
        float Target;
    };
    const auto fade = [](const Platform::Handle<Platform::Light>& light, float target) {
        // A missing light gets a start of 0 that is never used, since the step skips it.
        return Fade{light, light ? light->Intensity : 0.0f, target};
    };
    // The directional light goes the other way from the point lights. Hiding takes a directional
    // light of 0.4 up to 1, passing 0.7 at k = 0.5, while a point light of 2 passes 1 on its way
    // to 0.
    const Fade fades[3] = {fade(_dirLight, visible ? _dirLightInitialIntensity : 1.0f),
                           fade(_pointLight1, visible ? _point1InitialIntensity : 0.0f),
                           fade(_pointLight2, visible ? _point2InitialIntensity : 0.0f)};
    // The step holds copies of the handles and values and not `this`, so it reads nothing from the
    // controller.
    Core::Utils::Interpolation::Progress step = [fades](float p) {
        const float k = Platform::Mathf::Clamp01(p);
        for (const Fade& each : fades)
            if (each.Light) each.Light->Intensity = each.Start + k * (each.Target - each.Start);
    };
    Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, POINTS_DURATION, Core::Utils::Easing::EasingFunction::EaseInOutCubic,
                                      _pointsToken->Token())
        .Forget();
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers
