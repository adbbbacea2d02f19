#pragma once

#include <memory>

#include "platform/render/Material.h"

namespace VMR::Core::Scenes::Main::NewCollection {

// The materials the card painters draw one card with.
struct CardMaterials {
    using MaterialPtr = std::shared_ptr<Platform::Material>;

    MaterialPtr SpriteDefault;
    MaterialPtr FoilMaterialUI;
    MaterialPtr FoilMaterialGame;
    MaterialPtr GreyscaleMaterial;
    MaterialPtr ParallaxMaterial;
    MaterialPtr Card3DMaterial;
    MaterialPtr Card3DTransparentMaterial;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
