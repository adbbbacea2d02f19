/*
 * Pairs card rarities with loaded glow materials in a plain list that its users search themselves.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "platform/render/Material.h"

namespace VMR::Core::Services::Addressables {

class EditorAssets;

struct GlowMaterialBind {
    // COMMON is only the value of a fresh bind; Load overwrites it with the rarity of the entry.
    DTO::TcgCommon::CardRarity Rarity = DTO::TcgCommon::CardRarity::COMMON;
    std::shared_ptr<Platform::Material> GlowMat;
};

// Glow materials by rarity ("data/GlowMaterialLibrary.json"); bound by the opening-result overlay's installer.
struct GlowMaterialLibrary {
    static constexpr std::string_view LOG = "GlowMaterialLibrary";

    std::vector<GlowMaterialBind> glowMaterials;

    // Empty when the record cannot be read or a material does not resolve, so a returned library
    // has every listed entry.
    static std::optional<GlowMaterialLibrary> Load(const std::string& path, const EditorAssets& assets);
};

}  // namespace VMR::Core::Services::Addressables
