#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "cards/display/MyVideoRenderer.h"
#include "platform/math/Vector2.h"

namespace VMR::Platform {
class Material;
class Sprite;
class Object;
}  // namespace VMR::Platform

namespace VMR::Core::Services::Cards {

// A surface that draws a card's artwork, flat or in layers, with foil per layer, greyscale, a focus
// point, parallax depth, foil strength and the element on which card videos play.
class IArtDisplayer {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    using MaterialPtr = std::shared_ptr<Platform::Material>;

    virtual ~IArtDisplayer() = default;
    virtual void Hide() = 0;
    virtual void DisplayClassicArt(SpritePtr art) = 0;
    virtual void SetClassicMaterial(MaterialPtr mat) = 0;
    virtual void DisplayLayerArt(SpritePtr art) = 0;
    // foilLayers: 0-based layer indices, or absent for layer 0 alone; an empty list foils no layer (the
    // card data's tool writes the layers whose switch is on, so [] is every switch turned off).
    virtual void UpdateLayersDisplayModifier(bool isFoil, bool isGreyScale, const std::optional<std::vector<int>>& foilLayers) = 0;
    virtual void ActivateParralaxeDepth(bool activate, int maxDepth, float depthSpacing, float maxScale, float scaleStep) = 0;
    virtual void SetPivot(Platform::Vector2 pivot) = 0;
    virtual void SetFoilStrength(float amount) = 0;
    virtual MyVideoRenderer GetVideoRenderer() = 0;
    // The engine object behind the surface: the painter keys its displays by its handle, never its address.
    virtual Platform::Object* SurfaceObject() = 0;
};

}  // namespace VMR::Core::Services::Cards
