/*
 * Draws the duel's card face by writing shader properties to one material, which CardMaterial
 * reaches through the renderer handle. The named setters pick a property and pass through
 * SetTexture, SetFloat, SetInt, SetBool or SetVector, which look the material up again at each
 * call and do nothing when there is none. No value is kept in the class, so the getters read the
 * material back. SetClassicMaterial puts a copy in place of the renderer's shared material.
 * Visibility is separate: Hide and DisplayClassicArt switch the renderer's game object.
 */
#include "cards/display/FlatArtworkDisplayer3D.h"

#include <string>

#include "cards/display/ArtLayers.h"
#include "cards/display/ArtworkDisplayerConsts.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace VMR::Core::Services::Cards {

using namespace Platform;
using Consts = ArtworkDisplayerConsts;

// The renderer is the one handle among the parts; Transparent is a shared sprite, so there is
// nothing to remap for it.
void FlatArtworkDisplayer3D::RemapReferences(const ReferenceMap& map) { map.Remap(_parts.Renderer); }

// Null when the handle no longer finds a renderer or the renderer has no material, so callers must
// test the result before use.
std::shared_ptr<Material> FlatArtworkDisplayer3D::CardMaterial() {
    auto* renderer = _parts.Renderer.Get();
    return renderer ? renderer->GetMaterial() : nullptr;
}

void FlatArtworkDisplayer3D::Hide() {
    if (auto* renderer = _parts.Renderer.Get()) renderer->GetGameObject().SetActive(false);
}

// The texture is written before the object is switched on, so the face does not reappear with its
// previous picture. A null art still shows the face, with the transparent picture in the artwork's
// place.
void FlatArtworkDisplayer3D::DisplayClassicArt(SpritePtr art) {
    SetTexture(Consts::ARTWORK, std::move(art));
    if (auto* renderer = _parts.Renderer.Get()) renderer->GetGameObject().SetActive(true);
}

// The mesh has one artwork texture and no separate layer objects, so layered art takes the same
// path as flat art.
void FlatArtworkDisplayer3D::DisplayLayerArt(SpritePtr art) { DisplayClassicArt(std::move(art)); }

// The argument is unnamed because it is ignored. With no renderer or no shared material there is
// nothing to copy, and the face stays as it is.
void FlatArtworkDisplayer3D::SetClassicMaterial(MaterialPtr) {
    auto* renderer = _parts.Renderer.Get();
    if (!renderer || !renderer->SharedMaterial()) return;
    renderer->SetSharedMaterial(renderer->SharedMaterial()->Copy());
}

void FlatArtworkDisplayer3D::UpdateLayersDisplayModifier(bool isFoil, bool isGreyScale, const std::optional<std::vector<int>>& foilLayers) {
    auto material = CardMaterial();
    if (!material) return;
    // The face has four foil flags, read as every other surface reads its layers.
    for (int i = 0; i < FOIL_LAYER_COUNT; ++i) {
        // With foil on, a list of {1, 3} gives flags 0, 1, 0, 1; an absent list gives 1, 0, 0, 0.
        const bool on = ArtLayers::IsFoilLayer(isFoil, foilLayers, i);
        // The property name is the prefix followed by the layer's index, 0 to 3. Flags that are
        // off are written too, or a face reused for another card would keep the earlier card's
        // foil layers.
        material->SetInt(std::string(Consts::FOIL_PREFIX) + std::to_string(i), on ? 1 : 0);
    }
    material->SetInt(Consts::GREYSCALE_FACTOR, isGreyScale ? 1 : 0);
    material->SetInt(Consts::FOIL_ON, isFoil ? 1 : 0);
}

void FlatArtworkDisplayer3D::ActivateParralaxeDepth(bool, int, float, float, float) { _log.Warning("Activate parallax not implemented!"); }

void FlatArtworkDisplayer3D::SetFoilStrength(float amount) { SetFloat(Consts::FOIL_STRENGTH, amount); }

void FlatArtworkDisplayer3D::SetTexture(std::string_view property, SpritePtr value) {
    // Null is replaced here, once for every picture of the face, so callers may pass a missing
    // sprite straight on.
    if (!value) value = _parts.Transparent;
    auto material = CardMaterial();
    if (!material) return;
    // Transparent may itself be unset; the property then receives a null texture.
    auto texture = value ? value->GetTexture() : nullptr;
    material->SetTexture(property, texture);
    // A sprite of a shared atlas draws only its own part of it.
    if (const auto part = value ? value->TexturePart() : std::nullopt) material->SetVector(std::string(property) + "_ST", *part);
}

void FlatArtworkDisplayer3D::SetFloat(std::string_view property, float value) {
    if (auto material = CardMaterial()) material->SetFloat(property, value);
}

void FlatArtworkDisplayer3D::SetInt(std::string_view property, int value) {
    if (auto material = CardMaterial()) material->SetInt(property, value);
}

void FlatArtworkDisplayer3D::SetBool(std::string_view property, bool value) { SetInt(property, value ? 1 : 0); }

void FlatArtworkDisplayer3D::SetVector(std::string_view property, Vector4 value) {
    if (auto material = CardMaterial()) material->SetVector(property, value);
}

// Without a material the answer is 0, which a caller cannot tell from a stored 0.
float FlatArtworkDisplayer3D::GetFloat(std::string_view property) {
    auto material = CardMaterial();
    return material ? material->GetFloat(property) : 0.0f;
}

void FlatArtworkDisplayer3D::SetImmune(bool isImmune) { SetBool(Consts::IMMUNE, isImmune); }
void FlatArtworkDisplayer3D::SetBorder(SpritePtr border) { SetTexture(Consts::BORDER, std::move(border)); }
// Each picture falls back to transparent on its own, so a grade may come without a background.
void FlatArtworkDisplayer3D::SetGrade(SpritePtr grade, SpritePtr background) {
    SetTexture(Consts::GRADE, std::move(grade));
    SetTexture(Consts::GRADE_BACKGROUND, std::move(background));
}
void FlatArtworkDisplayer3D::SetRarity(SpritePtr rarity) { SetTexture(Consts::RARITY, std::move(rarity)); }
void FlatArtworkDisplayer3D::SetTitleContainer(SpritePtr titleContainer) { SetTexture(Consts::TITLE_CONTAINER, std::move(titleContainer)); }
float FlatArtworkDisplayer3D::GetDissolve() { return GetFloat(Consts::DISSOLVE); }
void FlatArtworkDisplayer3D::SetDissolve(float dissolve) { SetFloat(Consts::DISSOLVE, dissolve); }
void FlatArtworkDisplayer3D::SetReflect(float reflect) { SetFloat(Consts::REFLECT, reflect); }
// The shader property takes four components, so the position is padded with w = 0: (1, 2, 3) is
// written as (1, 2, 3, 0).
void FlatArtworkDisplayer3D::SetVortexPosition(Vector3 position) {
    SetVector(Consts::VORTEX_POSITION, Vector4(position.x, position.y, position.z, 0.0f));
}
float FlatArtworkDisplayer3D::GetVortexStrength() { return GetFloat(Consts::VORTEX_STRENGTH); }
void FlatArtworkDisplayer3D::SetVortexStrength(float strength) { SetFloat(Consts::VORTEX_STRENGTH, strength); }
void FlatArtworkDisplayer3D::SetVortexIntensity(float intensity) { SetFloat(Consts::VORTEX_INTENSITY, intensity); }
// Writes the same property as UpdateLayersDisplayModifier, so the later of the two calls decides.
void FlatArtworkDisplayer3D::SetGreyscale(bool isGreyscale) { SetBool(Consts::GREYSCALE_FACTOR, isGreyscale); }
// Changes the overall foil switch alone; the four layer flags keep what
// UpdateLayersDisplayModifier last wrote.
void FlatArtworkDisplayer3D::SetFoil(bool isFoil) { SetBool(Consts::FOIL_ON, isFoil); }

}  // namespace VMR::Core::Services::Cards
