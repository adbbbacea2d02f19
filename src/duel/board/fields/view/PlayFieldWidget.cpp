/*
 * Fades one element's visual by writing a single alpha to the materials of its renderers.
 * SetVisibleAsync reads the current alpha, then lets an eased interpolation call SetAlpha until
 * the target is reached. The game object is switched on before a fade in and off only after a
 * completed fade out.
 */
#include "duel/board/fields/view/PlayFieldWidget.h"

#include "duel/scene/parameters/PlayFieldParameters.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Fields::View {

void PlayFieldWidget::SetAlpha(float alpha) {
    const float value = Platform::Mathf::Clamp01(alpha);
    for (auto& renderer : _renderers) {
        if (!renderer) continue;
        for (const auto& material : renderer->GetMaterials())
            if (material) material->SetFloat(PROPERTY, value);
    }
}

float PlayFieldWidget::GetAlpha() {
    // Reading one material is enough because SetAlpha writes the same value to them all.
    if (_renderers.empty() || !_renderers.front()) return 0.0f;
    const auto material = _renderers.front()->GetMaterial();
    return material ? material->GetFloat(PROPERTY) : 0.0f;
}

Platform::Task<> PlayFieldWidget::SetVisibleAsync(bool isVisible, const Root::Parameters::PlayFieldParameters& parameters,
                                                  Platform::CancellationToken token) {
    const float start = GetAlpha();
    const float end = isVisible ? 1.0f : 0.0f;
    if (isVisible) GetGameObject().SetActive(true);
    const Platform::Handle<PlayFieldWidget> self(this);
    Core::Utils::Interpolation::Progress step = [self, start, end](float eased) {
        // From a start of 0.4 toward 1, an eased value of 0.5 gives 0.4 + 0.6 * 0.5 = 0.7. The
        // clamp cuts off easings that overshoot. The handle is tested because the widget may be
        // destroyed between steps.
        if (self) self->SetAlpha(start + (end - start) * Platform::Mathf::Clamp01(eased));
    };
    co_await Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, parameters.FieldDuration,
                                               isVisible ? parameters.FieldShowEasing : parameters.FieldHideEasing, token);
    // A cancelled fade out leaves the object active, so a later fade can carry on from the alpha
    // it reached.
    if (!self || token.IsCancellationRequested()) co_return;
    if (!isVisible) GetGameObject().SetActive(false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Fields::View
