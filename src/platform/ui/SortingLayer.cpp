/*
 * Holds the layer names in one list shared by the whole program, where a name's index is its sort
 * value; Add only appends, so values already handed out stay valid.
 */
#include "platform/ui/SortingLayer.h"

#include <algorithm>

namespace VMR::Platform {

namespace {
// Built on the first call.
std::vector<std::string>& Store() {
    static std::vector<std::string> layers{"Default", "UI"};
    return layers;
}
}  // namespace

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& layers = Store();
    const auto it = std::find(layers.begin(), layers.end(), name);
    return it == layers.end() ? 0 : static_cast<int>(it - layers.begin());
}

void SortingLayer::Add(std::string name) {
    auto& layers = Store();
    if (std::find(layers.begin(), layers.end(), name) == layers.end()) layers.push_back(std::move(name));
}

const std::vector<std::string>& SortingLayer::Layers() { return Store(); }

}  // namespace VMR::Platform
