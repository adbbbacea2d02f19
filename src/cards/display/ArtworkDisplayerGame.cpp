/*
 * Draws a card's art in a scene, either as one flat sprite or as a stack of layers that get the
 * same sprite. The two display methods switch between the art containers, and each also shows its
 * own renderers again, because Hide turns off the renderers and leaves the containers as they are.
 * Foil, greyscale and strength go through ArtLayers on top of the layer materials. Handles that
 * resolve to nothing are skipped, so a surface may lack some parts.
 */
#include "cards/display/ArtworkDisplayerGame.h"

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

void ArtworkDisplayerGame::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.ClassicArtContainer, _parts.LayersArtContainer, _parts.ClassicArt, _parts.VideoRenderer);
    map.Remap(_parts.Layers);
}

void ArtworkDisplayerGame::Hide() {
    for (const auto& layer : _parts.Layers) Show(layer, false);
    Show(_parts.VideoRenderer, false);
    Show(_parts.ClassicArt, false);
}

void ArtworkDisplayerGame::DisplayClassicArt(SpritePtr art) {
    Show(_parts.ClassicArtContainer, true);
    Show(_parts.LayersArtContainer, false);
    auto* renderer = _parts.ClassicArt.Get();
    if (!renderer) return;
    // The renderer keeps the size it is drawn at, whatever the new sprite's pixels.
    const Vector2 size = renderer->Size();
    renderer->SetSprite(std::move(art));
    renderer->SetSize(size);
    Show(_parts.ClassicArt, true);
}

void ArtworkDisplayerGame::SetClassicMaterial(MaterialPtr mat) {
    if (auto* renderer = _parts.ClassicArt.Get()) renderer->SetSharedMaterial(std::move(mat));
}

void ArtworkDisplayerGame::DisplayLayerArt(SpritePtr art) {
    Show(_parts.LayersArtContainer, true);
    Show(_parts.ClassicArtContainer, false);
    // Null art gives a null texture; the layers are then still shown, with no sprite.
    const std::shared_ptr<Texture> texture = art ? std::shared_ptr<Texture>(art->GetTexture()) : nullptr;
    for (size_t i = 0; i < _parts.Layers.size(); ++i) {
        auto* layer = _parts.Layers[i].Get();
        if (!layer) continue;
        // The index goes in because the layers share one texture and differ by their place in the
        // stack.
        auto material = ArtLayers::LayerMaterial(*layer, i, texture);
        layer->SetSharedMaterial(std::move(material));
        // Copied, not moved, since the next layer needs the same sprite.
        layer->SetSprite(art);
        Show(_parts.Layers[i], true);
    }
}

void ArtworkDisplayerGame::UpdateLayersDisplayModifier(bool isFoil, bool isGreyScale, const std::optional<std::vector<int>>& foilLayers) {
    ArtLayers::OverrideDisplayModifier(_parts.Layers, isFoil, isGreyScale, foilLayers);
}

void ArtworkDisplayerGame::ActivateParralaxeDepth(bool activate, int maxDepth, float depthSpacing, float maxScale, float scaleStep) {
    for (size_t i = 0; i < _parts.Layers.size(); ++i) {
        auto* layer = _parts.Layers[i].Get();
        if (!layer) continue;
        auto& transform = layer->GetTransform();
        const float at = static_cast<float>(i);
        // With maxScale 1.2 and scaleStep 0.1, layer 0 gets 1.2 and layer 2 gets 1.0. Depth falls
        // the same way: maxDepth 10 and depthSpacing 2 put layer 2 at z 6. Switching off restores
        // scale 1 and z 0.
        const float scale = activate ? maxScale - at * scaleStep : 1.0f;
        transform.SetLocalPosition({0.0f, 0.0f, activate ? static_cast<float>(maxDepth) - at * depthSpacing : 0.0f});
        transform.SetLocalScale({scale, scale, scale});
    }
}

void ArtworkDisplayerGame::SetFoilStrength(float amount) {
    for (const auto& handle : _parts.Layers) {
        if (auto* layer = handle.Get())
            ArtLayers::Override(*layer, [amount](MaterialPropertyBlock& block) { block.SetFloat(Consts::FOIL_STRENGTH, amount); });
    }
}

MyVideoRenderer ArtworkDisplayerGame::GetVideoRenderer() {
    MyVideoRenderer renderer;
    renderer.VideoRendererGame = Handle<Renderer>(_parts.VideoRenderer.Get());
    return renderer;
}

}  // namespace VMR::Core::Services::Cards
