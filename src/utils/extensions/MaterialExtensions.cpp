/*
 * Builds a readable list of a material's property names, grouped by kind, and writes it to the
 * log. The text is built apart from the logging, so it can be had without a log entry.
 */
#include "utils/extensions/MaterialExtensions.h"

#include <array>
#include <utility>

#include "utils/logging/Log.h"

namespace VMR::Core::Utils::Extensions {

using Platform::MaterialPropertyType;

std::string MaterialExtensions::PropertiesText(const Platform::Material& material) {
    // The order of this table is the order of the groups in the text.
    static constexpr std::array<std::pair<MaterialPropertyType, std::string_view>, 4> Groups = {{
        {MaterialPropertyType::Int, " (int)"},
        {MaterialPropertyType::Float, " (float)"},
        {MaterialPropertyType::Vector, " (vector)"},
        {MaterialPropertyType::Texture, " (texture)"},
    }};
    std::string text = "Properties for " + material.Name + ":";
    for (const auto& [type, suffix] : Groups) {
        const auto names = material.PropertyNames(type);
        // Skipping here, before the line break is added, keeps an empty group from leaving a blank
        // line.
        if (names.empty()) continue;
        text += "\n";
        for (size_t i = 0; i < names.size(); ++i) {
            // The group's own break precedes its first name, so breaks go only between names and
            // the text never ends with one.
            if (i > 0) text += "\n";
            text += names[i];
            text += suffix;
        }
    }
    return text;
}

void MaterialExtensions::PrintPropertiesNames(const Platform::Material* material) {
    const Logging::Log log(LOG);
    if (!material) {
        log.Error("Can't print properties of a null material!");
        return;
    }
    log.Info(PropertiesText(*material));
}

}  // namespace VMR::Core::Utils::Extensions
