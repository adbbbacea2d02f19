/*
 * Holds one shared pointer for each material that cards draw with, all filled together by a single
 * load.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Material.h"

namespace VMR::Core::Services::Addressables {

class EditorAssets;

// The shared card materials ("data/MaterialsExtrasLibrary.json" names them in the materials record).
struct MaterialsExtrasLibrary {
    static constexpr std::string_view LOG = "MaterialsExtrasLibrary";

    // Null in a default-built library, like the other materials; Load is what fills them.
    std::shared_ptr<Platform::Material> Greyscale;
    std::shared_ptr<Platform::Material> FoilInGame;
    std::shared_ptr<Platform::Material> FoilInUI;
    // No client code reads it.
    std::shared_ptr<Platform::Material> FoilExport;
    std::shared_ptr<Platform::Material> SpriteDefault;
    std::shared_ptr<Platform::Material> AtlasMaterial;
    std::shared_ptr<Platform::Material> Card3DMaterial;
    std::shared_ptr<Platform::Material> Card3DTransparentMaterial;

    // Empty when the record cannot be read or when one of the eight names does not resolve,
    // FoilExport included.
    static std::optional<MaterialsExtrasLibrary> Load(const std::string& path, const EditorAssets& assets);
};

}  // namespace VMR::Core::Services::Addressables
