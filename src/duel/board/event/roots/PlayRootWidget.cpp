/*
 * Fades one cell's roots by moving a material float between 0 and 1, switching the object on
 * before a fade in and off after a completed fade out. Init must come first: it sets the alpha to
 * 0 and supplies the duration and easing, without which SetVisibleAsync returns at once.
 * SetVisible renews the token on each call, so the newest request decides the final state.
 */
#include "duel/board/event/roots/PlayRootWidget.h"

#include "duel/scene/parameters/PlayTotemsParameters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Event::Roots {

PlayRootWidget::~PlayRootWidget() { Core::Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void PlayRootWidget::OnDestroy() {
    Core::Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

void PlayRootWidget::RemapReferences(const Platform::ReferenceMap& map) { map.Remap(_renderer); }

// Only the address of the parameters is kept, so they must outlive the widget.
void PlayRootWidget::Init(const Root::Parameters::PlayTotemsParameters& parameters) {
    _params = &parameters;
    // Reading the material gives these roots their own copy.
    if (_renderer)
        if (auto material = _renderer->GetMaterial()) material->SetFloat(PROPERTY, 0.0f);
}

void PlayRootWidget::SetPosition(Platform::Vector3 position) {
    GetTransform().SetLocalPosition(position);
    GetTransform().SetLocalRotation(Platform::Quaternion::Identity());
}

float PlayRootWidget::Alpha() {
    if (!_renderer) return 0.0f;
    const auto material = _renderer->GetMaterial();
    return material ? material->GetFloat(PROPERTY) : 0.0f;
}

void PlayRootWidget::SetVisible(bool isVisible) {
    _token = Core::Utils::Extensions::CancellationTokenSourceExtensions::Renew(_token);
    SetVisibleAsync(isVisible, _token->Token()).Forget();
}

Platform::Task<> PlayRootWidget::SetVisibleAsync(bool isVisible, Platform::CancellationToken token) {
    if (!_params || !_renderer) co_return;
    // Switched on before the fade so that the rising alpha can be seen.
    if (isVisible) GetGameObject().SetActive(true);
    const auto material = _renderer->GetMaterial();
    if (!material) co_return;
    const float start = material->GetFloat(PROPERTY);
    const float end = isVisible ? 1.0f : 0.0f;
    Core::Utils::Interpolation::Progress step = [material, start, end](float eased) {
        // The clamp holds back easings that overshoot: an eased 1.1 counts as 1, so the alpha
        // stays between start and end.
        material->SetFloat(PROPERTY, start + (end - start) * Platform::Mathf::Clamp01(eased));
    };
    // The widget may be destroyed during the fade; the handle tells so without touching a member.
    const Platform::Handle<PlayRootWidget> self(this);
    co_await Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, _params->RootDuration, _params->RootEasing, token);
    // A cancelled fade out must not switch the object off, since a newer SetVisible(true) may
    // already have switched it on.
    if (!self || token.IsCancellationRequested()) co_return;
    if (!isVisible) GetGameObject().SetActive(false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event::Roots
