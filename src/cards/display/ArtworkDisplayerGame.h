#pragma once

#include <vector>

#include "cards/display/IArtDisplayer.h"
#include "platform/engine/Engine.h"

namespace VMR::Platform {
class SpriteRenderer;
}

namespace VMR::Core::Services::Cards {

// The art surface of 2D scene cards: sprite renderers for the flat artwork, the layers and the videos.
// Foil, greyscale and strength are written as the layers' own overrides over their shared materials.
class ArtworkDisplayerGame : public Platform::Behaviour, public IArtDisplayer {
public:
    struct Parts {
        Platform::Handle<Platform::Transform> ClassicArtContainer, LayersArtContainer;
        Platform::Handle<Platform::SpriteRenderer> ClassicArt, VideoRenderer;
        std::vector<Platform::Handle<Platform::SpriteRenderer>> Layers;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void Hide() override;
    void DisplayClassicArt(SpritePtr art) override;
    void SetClassicMaterial(MaterialPtr mat) override;
    void DisplayLayerArt(SpritePtr art) override;
    void UpdateLayersDisplayModifier(bool isFoil, bool isGreyScale, const std::optional<std::vector<int>>& foilLayers) override;
    void ActivateParralaxeDepth(bool activate, int maxDepth, float depthSpacing, float maxScale, float scaleStep) override;
    void SetPivot(Platform::Vector2) override {}
    void SetFoilStrength(float amount) override;
    MyVideoRenderer GetVideoRenderer() override;
    Platform::Object* SurfaceObject() override { return this; }

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Services::Cards
