/*
 * Turns hover changes into visible feedback on a pair of orbs. Start subscribes to the hover part,
 * and the callback switches this orb's distortion strip and the glow of both this orb and the one
 * it faces. SetFacing has to come first for the glow to work, since it brings the parameters that
 * hold the colours.
 */
#include "duel/blasts/wave/view/PlayWaveOrbWidget.h"

#include "duel/scene/parameters/blasts/BlastWaveParameters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "ui/pointer/Hoverable.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View {

PlayWaveOrbWidget::~PlayWaveOrbWidget() = default;

void PlayWaveOrbWidget::SetParts(Platform::Renderer& distortion, Platform::SphereCollider& collider, Core::UI::Hoverable& hover,
                                 Platform::Renderer& glow) {
    _distortion = distortion;
    _collider = collider;
    _hover = hover;
    _glow = glow;
}

// The facing orb is not remapped along with the parts; SetFacing links it once both orbs of a pair
// exist.
void PlayWaveOrbWidget::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(_distortion, _collider, _hover, _glow); }

Platform::ReadOnlyReactiveProperty<bool> PlayWaveOrbWidget::IsHovered() const {
    // Without a hover part the caller still gets a readable property, one that holds false.
    return _hover ? _hover->IsHovered() : _unhovered.AsReadOnly();
}

void PlayWaveOrbWidget::Start() {
    if (!_hover) return;
    // The callback captures this, so the subscription is kept in _disposables and ended in
    // OnDestroy.
    _disposables.Add(_hover->IsHovered().Subscribe([this](bool hovered) {
        ShowDistortion(hovered);
        SetGlowing(hovered);
        if (auto* facing = _facing.Get()) facing->SetGlowing(hovered);
    }));
}

void PlayWaveOrbWidget::OnDestroy() { _disposables.Dispose(); }

void PlayWaveOrbWidget::SetDistortion(Platform::Vector3 position, bool isVertical, float speed, Platform::Transform& parent) {
    auto* distortion = _distortion.Get();
    if (!distortion) return;
    auto& transform = distortion->GetTransform();
    transform.SetParent(parent);
    // The caller's height is dropped; strips lie at a fixed local height of 0.12 under their
    // parent.
    transform.SetLocalPosition({position.x, 0.12f, position.z});
    transform.SetLocalScale(isVertical ? Platform::Vector3{1.0f, 6.0f, 1.0f} : Platform::Vector3{4.1f, 1.45f, 1.0f});
    // Each strip scrolls its own way: a private material.
    if (const auto shared = distortion->SharedMaterial()) {
        auto own = shared->Copy();
        own->SetInt(IS_VERTICAL, isVertical ? 1 : 0);
        own->SetFloat(SPEED, speed);
        distortion->SetSharedMaterial(own);
    }
    ShowDistortion(false);
}

void PlayWaveOrbWidget::SetFacing(PlayWaveOrbWidget& facing, const Root::Parameters::Blasts::BlastWaveParameters& parameters) {
    _facing = facing;
    _params = &parameters;
    // Comes after the parameters are stored, because SetGlowing returns early without them. It
    // gives the orb its default colour before any hover.
    SetGlowing(false);
}

void PlayWaveOrbWidget::ShowDistortion(bool isVisible) {
    if (auto* distortion = _distortion.Get()) distortion->GetGameObject().SetActive(isVisible);
}

void PlayWaveOrbWidget::SetGlowing(bool isGlowing) {
    auto* glow = _glow.Get();
    if (!glow || !_params) return;
    if (auto material = glow->GetMaterial())
        material->SetColor(COLOR, isGlowing ? _params->Level1OrbHoveredColor : _params->Level1OrbDefaultColor);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View
