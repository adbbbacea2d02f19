/*
 * Drives one outline through a single material value: writing the height also switches the object
 * on or off, and reading it back asks the material, so no second copy can drift from it.
 */
#include "duel/blasts/fireball/view/PlayFireballEdgesWidget.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::View {

void PlayFireballEdgesWidget::SetParts(Platform::Renderer& renderer, Platform::ParticleSystem* particles) {
    _renderer = renderer;
    _particles = particles;
}

void PlayFireballEdgesWidget::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(_particles, _renderer); }

void PlayFireballEdgesWidget::SetHeight(float height) {
    // The clamped value decides both the glow and the activity: 1.4 is written as 1 and leaves the
    // object on, -0.2 becomes 0 and turns it off.
    const float value = std::clamp(height, 0.0f, 1.0f);
    if (auto material = GetMaterial()) material->SetFloat(HEIGHT, value);
    GetGameObject().SetActive(value > 0.0f);
}

float PlayFireballEdgesWidget::GetHeight() const {
    // Without a renderer or material the height reads as 0, the same as a lowered outline.
    const auto material = GetMaterial();
    return material ? material->GetFloat(HEIGHT) : 0.0f;
}

std::shared_ptr<Platform::Material> PlayFireballEdgesWidget::GetMaterial() const {
    return _renderer ? _renderer->SharedMaterial() : nullptr;
}

void PlayFireballEdgesWidget::SetMaterial(std::shared_ptr<Platform::Material> material) {
    if (_renderer) _renderer->SetSharedMaterial(std::move(material));
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::View
