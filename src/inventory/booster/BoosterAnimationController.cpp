/*
 * Gives the opening sequence one place to reach the scene's objects: it holds handles to them and
 * passes on colours, textures and button state. Handles are resolved at the time of the call, so a
 * setter whose target is gone does nothing, while the pointer getters return null and leave the
 * check to the caller. Events from the animations leave as streams of string keys.
 */
#include "inventory/booster/BoosterAnimationController.h"

#include <utility>

#include "contracts/helpers/ColorUtils.h"
#include "duel/scene/helpers/CardDisplayer3D.h"
#include "inventory/opening/AnimationEventHolder.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Gradient.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PlayableDirector.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Transition::BoosterAnimation::Scene {

using Platform::Color;

namespace {

// Null when the renderer is gone, when it has too few materials or when the slot itself is empty;
// callers treat the three alike and skip their change.
std::shared_ptr<Platform::Material> MaterialAt(const Platform::Handle<Platform::Renderer>& handle, size_t index) {
    Platform::Renderer* renderer = handle.Get();
    if (!renderer) return nullptr;
    const auto& materials = renderer->GetMaterials();
    return index < materials.size() ? materials[index] : nullptr;
}

}  // namespace

void BoosterAnimationController::SetParts(Parts parts) { _parts = std::move(parts); }

// Every handle in Parts has to be listed here, the vector of path roots included: one left out
// would keep the object it referred to before the remap.
void BoosterAnimationController::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.BoosterRenderer, _parts.CardDisplayer3D, _parts.BackgroundRenderer, _parts.OpeningParticleSystem,
                 _parts.TrailExplosion, _parts.ReturnEffect, _parts.BackgroundParticles, _parts.BoosterPlayableDirector,
                 _parts.ChestPlayableDirector, _parts.SkipButton, _parts.AnimationHolder);
    map.Remap(_parts.CardPathRoot);
}

Platform::PlayableDirector* BoosterAnimationController::BoosterPlayableDirector() const {
    return _parts.BoosterPlayableDirector.Get();
}

Platform::PlayableDirector* BoosterAnimationController::ChestPlayableDirector() const {
    return _parts.ChestPlayableDirector.Get();
}

Platform::Button* BoosterAnimationController::SkipButton() const { return _parts.SkipButton.Get(); }

void BoosterAnimationController::SetSkipButtonShown(bool shown) {
    if (Platform::Button* button = _parts.SkipButton.Get()) button->GetGameObject().SetActive(shown);
}

Platform::Observable<std::string> BoosterAnimationController::AnimationEvents() const {
    std::vector<Platform::Observable<std::string>> streams;
    // The holders are gathered once per call, so one added or activated afterwards is not part of
    // a stream already handed out.
    for (AnimationEventHolder* holder : GetComponentsInChildren<AnimationEventHolder>()) streams.push_back(holder->AnimationEvent());
    return Platform::Observable<std::string>::Merge(std::move(streams));
}

Platform::Observable<std::string> BoosterAnimationController::SoundAnimationEvents() const {
    // Listens to the one assigned holder, where AnimationEvents collects from the children.
    // Without it, merging no streams gives one that carries no keys, so callers can subscribe
    // without a check.
    if (AnimationEventHolder* holder = _parts.AnimationHolder.Get()) return holder->AnimationEvent();
    return Platform::Observable<std::string>::Merge(std::vector<Platform::Observable<std::string>>{});
}

void BoosterAnimationController::SetBoosterTexture(const std::shared_ptr<Platform::Texture>& texture) {
    auto material = MaterialAt(_parts.BoosterRenderer, 0);
    if (!material) return;
    // A null texture is passed on as well and shows up in the log as "none".
    material->SetTexture(BOOSTER_TEXTURE, texture);
    Utils::Logging::Log::Info("Set booster texture : " + (texture ? texture->Name : std::string("none")) +
                                  " material : " + material->Name,
                              "BoosterAnimationController");
}

void BoosterAnimationController::SetCardBackTexture(const std::shared_ptr<Platform::Texture>& texture) {
    if (auto* card = _parts.CardDisplayer3D.Get()) card->SetBackSide(texture);
}

// The first colour tints the opening stream, the return effect and the background particles; the
// second goes to the trail explosion alone.
void BoosterAnimationController::SetVFXColors(Color openingParticlesColor, Color trailExplosionColor) {
    if (Platform::ParticleSystem* opening = _parts.OpeningParticleSystem.Get()) {
        Platform::Gradient gradient;
        // Both keys at 0, as the effect was authored: the stream reads as one flat colour.
        gradient.SetKeys({{openingParticlesColor, 0.0f}, {openingParticlesColor, 0.0f}}, {{1.0f, 0.0f}, {0.0f, 0.0f}});
        // This effect takes its colour through a custom data stream, the three below through their
        // start colour.
        opening->CustomData.SetColor(Platform::ParticleSystemCustomData::Custom1, std::move(gradient));
    }
    // The alpha of the given colour is replaced by 1 here; the return effect and the background
    // keep the alpha they are given.
    if (Platform::ParticleSystem* trail = _parts.TrailExplosion.Get())
        trail->Main.StartColor = Utils::ColorUtils::WithAlpha(trailExplosionColor, 1.0f);
    if (Platform::ParticleSystem* back = _parts.ReturnEffect.Get()) back->Main.StartColor = openingParticlesColor;
    if (Platform::ParticleSystem* back = _parts.BackgroundParticles.Get()) back->Main.StartColor = openingParticlesColor;
}

void BoosterAnimationController::SetBackgroundColor(Color color) {
    if (auto material = MaterialAt(_parts.BackgroundRenderer, 0)) material->SetColor(BACKGROUND_COLOR, color);
}

// Writes to material 0, the one that also carries the booster texture.
void BoosterAnimationController::SetBoosterDissolveColor(Color color) {
    if (auto material = MaterialAt(_parts.BoosterRenderer, 0)) material->SetColor(COLOR, color);
}

// The property name is the dissolve's, so only the slot, 1 instead of 0, keeps the two colours
// apart.
void BoosterAnimationController::SetBoosterOutlineColor(Color color) {
    if (auto material = MaterialAt(_parts.BoosterRenderer, 1)) material->SetColor(COLOR, color);
}

}  // namespace VMR::Core::Scenes::Transition::BoosterAnimation::Scene
