#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace VMR::Platform {

// The 32 object layers by name and masks of them. Layers 0, 1, 2, 4 and 5 carry the engine's built-in
// names; the others are named by the project (or by tests).
class LayerMask {
public:
    static constexpr int LayerCount = 32;
    static constexpr int DefaultLayer = 0;
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int UILayer = 5;
    static constexpr int Everything = ~0;
    // Every layer but "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string_view> names);
    static void SetLayerName(int layer, std::string name);
    // Back to the built-in names only.
    static void ResetNames();
    static constexpr bool Contains(int mask, int layer) { return layer >= 0 && layer < LayerCount && (mask >> layer) & 1; }
};

}  // namespace VMR::Platform
