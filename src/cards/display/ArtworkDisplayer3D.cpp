/*
 * Shows a 3D card's art either as one flat picture or as a stack of layers, switching containers
 * so that one hides the other. Effects go through AllRenderers to the mask, the video, the flat
 * art and the layers alike, and are read back from the mask alone. The stencil reference and
 * vortex position are also kept in fields, because materials installed later need them again.
 */
#include "cards/display/ArtworkDisplayer3D.h"

#include "cards/display/ArtLayers.h"
#include "cards/display/ArtworkDisplayerConsts.h"
#include "cards/display/CardViewHelpers.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace VMR::Core::Services::Cards {

using namespace Platform;
using Consts = ArtworkDisplayerConsts;
using CardViewHelpers::Show;

// A handle added to Parts has to be added here as well, or it is left out of the remapping.
void ArtworkDisplayer3D::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.StencilRenderer, _parts.ClassicArt, _parts.VideoRenderer, _parts.ClassicArtContainer, _parts.LayersArtContainer);
    map.Remap(_parts.Layers);
}

// Absent parts are left out, so callers can use each pointer without a null check. The casts give
// the braced list one common element type.
std::vector<Renderer*> ArtworkDisplayer3D::AllRenderers() const {
    std::vector<Renderer*> renderers;
    for (Renderer* renderer : {static_cast<Renderer*>(_parts.StencilRenderer.Get()), static_cast<Renderer*>(_parts.VideoRenderer.Get()),
                               static_cast<Renderer*>(_parts.ClassicArt.Get())})
        if (renderer) renderers.push_back(renderer);
    for (const auto& layer : _parts.Layers)
        if (auto* renderer = layer.Get()) renderers.push_back(renderer);
    return renderers;
}

// The mask and both containers keep their state; the display methods choose the container again.
void ArtworkDisplayer3D::Hide() {
    for (const auto& layer : _parts.Layers) Show(layer, false);
    Show(_parts.VideoRenderer, false);
    Show(_parts.ClassicArt, false);
}

void ArtworkDisplayer3D::DisplayClassicArt(SpritePtr art) {
    Show(_parts.ClassicArtContainer, true);
    Show(_parts.LayersArtContainer, false);
    if (auto* renderer = _parts.ClassicArt.Get()) {
        // Null art clears the texture, so the previous card's picture does not stay on the
        // renderer.
        if (auto material = renderer->GetMaterial()) material->SetTexture(Consts::MAIN_TEX, art ? art->GetTexture() : nullptr);
        Show(_parts.ClassicArt, true);
    }
    ApplyVortexPosition();
}

void ArtworkDisplayer3D::SetClassicMaterial(MaterialPtr mat) {
    if (auto* renderer = _parts.ClassicArt.Get()) renderer->SetSharedMaterial(std::move(mat));
    // The new material has not received the stored vortex position, so it is written again after
    // the swap.
    ApplyVortexPosition();
}

void ArtworkDisplayer3D::DisplayLayerArt(SpritePtr art) {
    Show(_parts.LayersArtContainer, true);
    Show(_parts.ClassicArtContainer, false);
    const std::shared_ptr<Texture> texture = art ? std::shared_ptr<Texture>(art->GetTexture()) : nullptr;
    // The loop index is also the layer's parallax index, so an empty handle leaves a gap and does
    // not renumber the layers after it.
    for (size_t i = 0; i < _parts.Layers.size(); ++i) {
        auto* layer = _parts.Layers[i].Get();
        if (!layer) continue;
        auto material = ArtLayers::LayerMaterial(*layer, i, texture);
        // The material is new to this layer, so it needs the remembered reference to match the
        // mask; SetStencilRef reached only the materials in place when it was called.
        material->SetFloat(Consts::STENCIL_REF, static_cast<float>(_stencilRef));
        layer->SetSharedMaterial(material);
        material->SetFloat(Consts::CLASSIC_ART_FACTOR, 0.0f);
        Show(_parts.Layers[i], true);
    }
    ApplyVortexPosition();
}

void ArtworkDisplayer3D::UpdateLayersDisplayModifier(bool isFoil, bool isGreyScale, const std::optional<std::vector<int>>& foilLayers) {
    ArtLayers::OverrideDisplayModifier(_parts.Layers, isFoil, isGreyScale, foilLayers);
}

void ArtworkDisplayer3D::ActivateParralaxeDepth(bool activate, int, float, float, float) {
    for (size_t i = 0; i < _parts.Layers.size(); ++i) {
        auto* layer = _parts.Layers[i].Get();
        if (!layer) continue;
        auto& transform = layer->GetTransform();
        const float at = static_cast<float>(i);
        // Active layers shrink and move along z by 0.25 per index: layer 0 has scale 1.5 at z 1.0,
        // layer 2 has scale 1.0 at z 0.5. Inactive layers keep scale 1 and sit 0.01 apart, layer 3
        // at z -0.03, so they do not share one plane.
        const float scale = activate ? 1.5f - 0.25f * at : 1.0f;
        transform.SetLocalPosition({0.0f, 0.0f, activate ? 1.0f - 0.25f * at : -0.01f * at});
        transform.SetLocalScale({scale, scale, scale});
    }
}

void ArtworkDisplayer3D::SetFoilStrength(float amount) {
    // The 3D foil shader is five times as strong as the UI one at the same value.
    for (const auto& handle : _parts.Layers) {
        if (auto* layer = handle.Get()) {
            // An amount of 1.0 is written as 0.2. Only the layers receive it, not the flat art.
            if (auto material = layer->GetMaterial()) material->SetFloat(Consts::FOIL_STRENGTH, amount / 5.0f);
        }
    }
}

MyVideoRenderer ArtworkDisplayer3D::GetVideoRenderer() {
    MyVideoRenderer renderer;
    renderer.VideoRendererGame = Handle<Renderer>(_parts.VideoRenderer.Get());
    return renderer;
}

void ArtworkDisplayer3D::SetStencilRef(int stencilRef) {
    // Stored before writing, since DisplayLayerArt reads it for the materials it creates later.
    _stencilRef = stencilRef;
    SetFloat(Consts::STENCIL_REF, static_cast<float>(stencilRef));
}

void ArtworkDisplayer3D::SetFloat(std::string_view propertyName, float value) {
    for (Renderer* renderer : AllRenderers())
        if (auto material = renderer->GetMaterial()) material->SetFloat(propertyName, value);
}

float ArtworkDisplayer3D::StencilFloat(std::string_view propertyName) {
    auto* stencil = _parts.StencilRenderer.Get();
    auto material = stencil ? stencil->GetMaterial() : nullptr;
    // A missing mask or material reads as 0, which callers cannot tell from an effect that is
    // really at 0.
    return material ? material->GetFloat(propertyName) : 0.0f;
}

void ArtworkDisplayer3D::SetVortexPosition(Vector3 position) {
    _vortexPosition = position;
    ApplyVortexPosition();
}

// Repeated after each change of art or material, so the order of setting the position and showing
// the art does not matter.
void ArtworkDisplayer3D::ApplyVortexPosition() {
    const Vector4 centre(_vortexPosition.x, _vortexPosition.y, _vortexPosition.z, 0.0f);
    for (Renderer* renderer : AllRenderers())
        if (auto material = renderer->GetMaterial()) material->SetVector(Consts::VORTEX_POSITION, centre);
}

float ArtworkDisplayer3D::GetVortexStrength() { return StencilFloat(Consts::VORTEX_STRENGTH); }

void ArtworkDisplayer3D::SetVortexStrength(float strength) { SetFloat(Consts::VORTEX_STRENGTH, strength); }
void ArtworkDisplayer3D::SetVertexIntensity(float intensity) { SetFloat(Consts::VORTEX_INTENSITY, intensity); }

float ArtworkDisplayer3D::GetDissolve() { return StencilFloat(Consts::DISSOLVE); }

void ArtworkDisplayer3D::SetDissolve(float dissolve) { SetFloat(Consts::DISSOLVE, dissolve); }

void ArtworkDisplayer3D::SetRenderQueue(int renderQueue) {
    for (Renderer* renderer : AllRenderers())
        if (auto material = renderer->GetMaterial()) material->SetRenderQueue(renderQueue);
}

}  // namespace VMR::Core::Services::Cards
