#include "duel/scene/helpers/PlayCardDisplayer3D.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/math/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

void PlayCardDisplayer3D::RemapReferences(const Platform::ReferenceMap& map) {
    CardDisplayer3D::RemapReferences(map);
    map.Remap(_glow);
}

void PlayCardDisplayer3D::SetGlowing(bool isGlowing) {
    if (!_glow) return;
    if (!_isSeeded) {
        _isSeeded = true;
        if (auto material = _glow->GetMaterial()) material->SetFloat(SEED, Platform::Random::Range(0.0f, 1.0f));
    }
    _glow->GetGameObject().SetActive(isGlowing);
}

std::pair<Platform::Color, Platform::Color> PlayCardDisplayer3D::GetGlowColors() {
    auto material = _glow ? _glow->GetMaterial() : nullptr;
    if (!material) return {};
    return {material->GetColor(BASE_COLOR), material->GetColor(HIGHLIGHT_COLOR)};
}

void PlayCardDisplayer3D::SetGlowColors(Platform::Color baseColor, Platform::Color highlightColor) {
    auto material = _glow ? _glow->GetMaterial() : nullptr;
    if (!material) return;
    material->SetColor(BASE_COLOR, baseColor);
    material->SetColor(HIGHLIGHT_COLOR, highlightColor);
}

float PlayCardDisplayer3D::GetGlowDissolve() {
    auto material = _glow ? _glow->GetMaterial() : nullptr;
    return material ? material->GetFloat(DISSOLVE) : 0.0f;
}

void PlayCardDisplayer3D::SetGlowDissolve(float dissolve) {
    auto material = _glow ? _glow->GetMaterial() : nullptr;
    if (material) material->SetFloat(DISSOLVE, dissolve > 0.0f ? std::min(dissolve, 1.0f) : 0.0f);
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers
