/*
 * Declares the mesh-drawn counterpart of the layered art surfaces: the IArtDisplayer overrides let
 * shared painting code drive it, and the remaining setters reach marks and effects that the
 * interface does not cover. Its state is the handle and fallback sprite in Parts, which SetParts
 * must supply before the drawing calls can have an effect.
 */
#pragma once

#include <memory>
#include <string_view>

#include "cards/display/IArtDisplayer.h"
#include "platform/engine/Engine.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class Material;
class MeshRenderer;
}  // namespace VMR::Platform

namespace VMR::Core::Services::Cards {

// The duel's 3D card face: one mesh renderer whose card shader draws the artwork, border, grade, rarity
// and title from textures, with per-layer foil flags. A missing picture draws transparent.
class FlatArtworkDisplayer3D : public Platform::Behaviour, public IArtDisplayer {
public:
    static constexpr std::string_view LOG = "FlatArtworkDisplayer3D";
    // Sets how many numbered foil flags are written; indices run from 0 to 3, so a larger index in
    // a foil list has no flag here.
    static constexpr int FOIL_LAYER_COUNT = 4;

    struct Parts {
        Platform::Handle<Platform::MeshRenderer> Renderer;
        // Stands in for any null sprite given to SetTexture.
        SpritePtr Transparent;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void Hide() override;
    void DisplayClassicArt(SpritePtr art) override;
    // Keeps the card shader: the face gets a copy of its own material, never the one given.
    void SetClassicMaterial(MaterialPtr mat) override;
    void DisplayLayerArt(SpritePtr art) override;
    void UpdateLayersDisplayModifier(bool isFoil, bool isGreyScale, const std::optional<std::vector<int>>& foilLayers) override;
    void ActivateParralaxeDepth(bool activate, int maxDepth, float depthSpacing, float maxScale, float scaleStep) override;
    // Does nothing: the focus point has no effect on this surface.
    void SetPivot(Platform::Vector2) override {}
    void SetFoilStrength(float amount) override;
    // Both handles are empty, so callers that switch or fade the video through the result change
    // nothing.
    MyVideoRenderer GetVideoRenderer() override { return {}; }
    // The object is this behaviour, not the renderer's game object that Hide switches off.
    Platform::Object* SurfaceObject() override { return this; }

    void SetImmune(bool isImmune);
    void SetBorder(SpritePtr border);
    void SetGrade(SpritePtr grade, SpritePtr background);
    void SetRarity(SpritePtr rarity);
    void SetTitleContainer(SpritePtr titleContainer);
    float GetDissolve();
    void SetDissolve(float dissolve);
    void SetReflect(float reflect);
    void SetVortexPosition(Platform::Vector3 position);
    float GetVortexStrength();
    void SetVortexStrength(float strength);
    void SetVortexIntensity(float intensity);
    void SetGreyscale(bool isGreyscale);
    void SetFoil(bool isFoil);
    // The generic setters take a shader property name and are public, so a caller can drive a
    // property that has no named setter.
    void SetTexture(std::string_view property, SpritePtr value);
    void SetFloat(std::string_view property, float value);
    void SetInt(std::string_view property, int value);
    void SetBool(std::string_view property, bool value);
    void SetVector(std::string_view property, Platform::Vector4 value);
    float GetFloat(std::string_view property);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    // Looked up on demand rather than cached, because SetClassicMaterial replaces the material.
    std::shared_ptr<Platform::Material> CardMaterial();

    Parts _parts;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Services::Cards
