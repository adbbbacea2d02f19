#pragma once

#include <string>

#include "platform/render/Material.h"

namespace VMR::Core::Utils::Extensions {

class MaterialExtensions {
public:
    static constexpr std::string_view LOG = "MaterialExtensions";

    // The text logged by PrintPropertiesNames: the name, then each non-empty group (int, float, vector,
    // texture) of property names with their kind.
    static std::string PropertiesText(const Platform::Material& material);
    // Logs the material's property names; an absent material logs an error.
    static void PrintPropertiesNames(const Platform::Material* material);
};

}  // namespace VMR::Core::Utils::Extensions
