#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Texture.h"

namespace VMR::Core::Services::Addressables {
class EditorAssets;
}

namespace VMR::Core::Services::Cards {

// What the card views' editor would set ("data/CardViewSettings.json"): the tilt of a dragged artwork
// and the sprite the flat 3D card draws in place of a missing one.
struct CardViewSettings {
    static constexpr std::string_view LOG = "CardViewSettings";
    static constexpr std::string_view FILE_NAME = "CardViewSettings.json";

    // Largest tilt in degrees on each axis, and degrees per unit of pointer movement.
    float Clamp = 12.0f;
    float Sensitivity = 0.15f;
    // Fully transparent; made here when the record names none.
    std::shared_ptr<Platform::Sprite> TransparentSprite;

    static std::optional<CardViewSettings> Load(const std::string& path, const Addressables::EditorAssets& assets);
    // A clear one-pixel sprite.
    static std::shared_ptr<Platform::Sprite> MakeTransparentSprite();
};

}  // namespace VMR::Core::Services::Cards
