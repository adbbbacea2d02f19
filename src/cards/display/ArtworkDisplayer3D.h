#pragma once

#include <string_view>
#include <vector>

#include "cards/display/IArtDisplayer.h"
#include "platform/engine/Engine.h"
#include "platform/math/Vector3.h"

namespace VMR::Platform {
class MeshRenderer;
class Renderer;
}  // namespace VMR::Platform

namespace VMR::Core::Services::Cards {

// The art surface of 3D scene cards: mesh renderers for the flat artwork, the layers and the videos,
// behind a stencil mask. Its effects (vortex, dissolve) are written on every one of its materials.
class ArtworkDisplayer3D : public Platform::Behaviour, public IArtDisplayer {
public:
    struct Parts {
        Platform::Handle<Platform::MeshRenderer> StencilRenderer, ClassicArt, VideoRenderer;
        Platform::Handle<Platform::Transform> ClassicArtContainer, LayersArtContainer;
        std::vector<Platform::Handle<Platform::MeshRenderer>> Layers;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void Hide() override;
    void DisplayClassicArt(SpritePtr art) override;
    void SetClassicMaterial(MaterialPtr mat) override;
    void DisplayLayerArt(SpritePtr art) override;
    void UpdateLayersDisplayModifier(bool isFoil, bool isGreyScale, const std::optional<std::vector<int>>& foilLayers) override;
    // The arguments are the UI's; the 3D stack has a spread of its own.
    void ActivateParralaxeDepth(bool activate, int maxDepth, float depthSpacing, float maxScale, float scaleStep) override;
    void SetPivot(Platform::Vector2) override {}
    void SetFoilStrength(float amount) override;
    MyVideoRenderer GetVideoRenderer() override;
    Platform::Object* SurfaceObject() override { return this; }

    void SetStencilRef(int stencilRef);
    void SetFloat(std::string_view propertyName, float value);
    void SetVortexPosition(Platform::Vector3 position);
    float GetVortexStrength();
    void SetVortexStrength(float strength);
    void SetVertexIntensity(float intensity);
    float GetDissolve();
    void SetDissolve(float dissolve);
    void SetRenderQueue(int renderQueue);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    // The stencil mask, the video, the flat artwork and every layer.
    std::vector<Platform::Renderer*> AllRenderers() const;
    // The effects are read back from the stencil mask's material, which every effect is written on.
    float StencilFloat(std::string_view propertyName);
    void ApplyVortexPosition();

    Parts _parts;
    int _stencilRef = 0;
    Platform::Vector3 _vortexPosition;
};

}  // namespace VMR::Core::Services::Cards
