#pragma once

#include <algorithm>
#include <optional>
#include <vector>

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

}  // namespace VMR::Core::Services::Cards::ArtLayers
