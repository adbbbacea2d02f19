/*
 * Fades a single totem in or out by driving three things from one progress value: the material's
 * dissolve, the halo's scale and the totem's own scale. Init must come first, since without
 * parameters a fade ends at once. Each SetVisible replaces the token of the fade before it, and
 * the new fade starts from the progress already reached.
 */
#include "duel/board/event/totems/view/PlayTotemWidget.h"

#include "duel/scene/parameters/PlayTotemsParameters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Event::Totems::View {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
}

PlayTotemWidget::~PlayTotemWidget() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void PlayTotemWidget::OnDestroy() {
    // The reset below leaves the destructor an empty pointer, so the same source is not disposed
    // twice.
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

void PlayTotemWidget::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(_pumpkin, _halo); }

void PlayTotemWidget::Init(const Root::Parameters::PlayTotemsParameters& parameters) {
    _params = &parameters;
    // Halo scale 0 and dissolve 1 match the initial _progress of 0, so the first fade starts
    // without a jump.
    if (_halo) _halo->GetTransform().SetLocalScale(Platform::Vector3::Zero());
    // Reading the material gives this totem its own copy, so its dissolve stays its own.
    if (_pumpkin)
        if (auto material = _pumpkin->GetMaterial()) material->SetFloat(PROPERTY, 1.0f);
}

void PlayTotemWidget::SetPosition(Platform::Vector3 position) {
    GetTransform().SetLocalPosition(position);
    GetTransform().SetLocalRotation(Platform::Quaternion::Identity());
}

float PlayTotemWidget::Dissolve() {
    // Without a renderer or material the totem counts as fully dissolved.
    if (!_pumpkin) return 1.0f;
    const auto material = _pumpkin->GetMaterial();
    return material ? material->GetFloat(PROPERTY) : 1.0f;
}

// With progress 0.25 and scale 1.1, the dissolve becomes 0.75, the halo a quarter of
// TotemHaloScale, and the whole totem 1.1 times its size.
void PlayTotemWidget::Apply(float progress, float scale) {
    _progress = progress;
    if (_pumpkin)
        if (auto material = _pumpkin->GetMaterial()) material->SetFloat(PROPERTY, 1.0f - progress);
    if (_halo && _params) _halo->GetTransform().SetLocalScale(Platform::Vector3::One() * (_params->TotemHaloScale * progress));
    GetTransform().SetLocalScale(Platform::Vector3::One() * scale);
}

void PlayTotemWidget::SetVisible(bool isVisible) {
    _token = CancellationTokenSourceExtensions::Renew(_token);
    SetVisibleAsync(isVisible, _token->Token()).Forget();
}

Platform::Task<> PlayTotemWidget::SetVisibleAsync(bool isVisible, Platform::CancellationToken token) {
    if (!_params) co_return;
    if (isVisible) GetGameObject().SetActive(true);
    // Starting from the current progress lets a reversed fade carry on from where it is. Hiding
    // from 0.6, an eased value of 0.5 gives 0.6 + (0 - 0.6) * 0.5 = 0.3.
    const float start = _progress;
    const float end = isVisible ? 1.0f : 0.0f;
    const Platform::Handle<PlayTotemWidget> self(this);
    // The tween runs linearly: the presence curve is clamped, the bump may overshoot.
    Core::Utils::Interpolation::Progress step = [self, start, end, isVisible](float t) {
        // The tween may outlive the totem, so the handle is tested on every step before it is
        // used.
        if (!self || !self->_params) return;
        const float eased = Platform::Mathf::Clamp01(self->_params->TotemEasing.Evaluate(t));
        self->Apply(start + (end - start) * eased, isVisible ? self->_params->TotemBumpEasing.Evaluate(t) : 1.0f);
    };
    co_await Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, _params->TotemDuration, Core::Utils::Easing::EasingFunction::Linear,
                                               token);
    // A cancelled hide must not reach the deactivation below, or it would switch off a totem that
    // a newer show has just activated.
    if (!self || token.IsCancellationRequested()) co_return;
    if (!isVisible) GetGameObject().SetActive(false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event::Totems::View
