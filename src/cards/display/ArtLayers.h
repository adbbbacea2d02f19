#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "cards/display/ArtworkDisplayerConsts.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Renderer.h"

namespace VMR::Core::Services::Cards::ArtLayers {

// Whether layer `index` carries the foil: the listed layers, or layer 0 alone without a list. A present
// empty list puts it on none.
inline bool IsFoilLayer(bool isFoil, const std::optional<std::vector<int>>& foilLayers, int index) {
    if (!isFoil) return false;
    if (!foilLayers) return index == 0;
    return std::find(foilLayers->begin(), foilLayers->end(), index) != foilLayers->end();
}

// Adds to the renderer's overrides, keeping those it has for other properties.
template <class F>
void Override(Platform::Renderer& renderer, F&& write) {
    Platform::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    write(block);
    renderer.SetPropertyBlock(block);
}

// Writes each layer's foil flag and greyscale factor as the layer's own overrides over its shared material.
template <class Layers>
void OverrideDisplayModifier(const Layers& layers, bool isFoil, bool isGreyScale, const std::optional<std::vector<int>>& foilLayers) {
    for (size_t i = 0; i < layers.size(); ++i) {
        auto* layer = layers[i].Get();
        if (!layer) continue;
        const bool foil = IsFoilLayer(isFoil, foilLayers, static_cast<int>(i));
        Override(*layer, [&](Platform::MaterialPropertyBlock& block) {
            block.SetInt(ArtworkDisplayerConsts::FOIL_ON, foil ? 1 : 0);
            block.SetFloat(ArtworkDisplayerConsts::GREYSCALE_FACTOR, isGreyScale ? 1.0f : 0.0f);
        });
    }
}

// A copy of the layer's shared material (a fresh one without) drawing `texture` as layer `index` of the
// parallax stack; every layer gets its own, since the index differs.
inline std::shared_ptr<Platform::Material> LayerMaterial(const Platform::Renderer& layer, size_t index,
                                                         const std::shared_ptr<Platform::Texture>& texture) {
    auto material = layer.SharedMaterial() ? layer.SharedMaterial()->Copy() : Platform::Material::Create();
    material->SetInt(ArtworkDisplayerConsts::INDEX, static_cast<int>(index));
    material->SetInt(ArtworkDisplayerConsts::TIME_ON, 1);
    material->SetTexture(ArtworkDisplayerConsts::MAIN_TEX, texture);
    material->SetInt(ArtworkDisplayerConsts::PARRALAX_MODE, 1);
    return material;
}

}  // namespace VMR::Core::Services::Cards::ArtLayers
