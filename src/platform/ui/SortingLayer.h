#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VMR::Platform {

// The project's sorting layers, drawn in list order (a later layer is above an earlier one).
class SortingLayer {
public:
    // The layer's place in the draw order; an unknown name sorts as the default layer.
    static int GetLayerValueFromName(std::string_view name);
    // Appends a layer above the existing ones (nothing when it exists).
    static void Add(std::string name);
    static const std::vector<std::string>& Layers();
};

}  // namespace VMR::Platform
