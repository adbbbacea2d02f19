/*
 * Changes text effects through the label's font material. Each public method picks a shader
 * keyword or property and hands it to one of three local helpers, which fetch the material anew on
 * each call and do nothing when there is none. Keywords switch an effect on or off and properties
 * set its look; apart from the glow colour, setting a property leaves the switch alone, so callers
 * must enable the outline or underlay themselves.
 */
#include "utils/TextShaderHelper.h"

#include <memory>
#include <string_view>

#include "platform/render/Material.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextShaderProperties.h"

namespace VMR::Core::Utils {

using Platform::Material;
using Platform::Text;
using Properties = Platform::TextShaderProperties;

namespace {

void SetKeyword(Text& text, std::string_view keyword, bool isEnabled) {
    const std::shared_ptr<Material> material = text.FontMaterial();
    if (!material) return;
    if (isEnabled) {
        material->EnableKeyword(keyword);
    } else {
        material->DisableKeyword(keyword);
    }
}

void SetColor(Text& text, std::string_view property, Platform::Color color, bool overrideAlpha) {
    const std::shared_ptr<Material> material = text.FontMaterial();
    if (!material) return;
    // Reads the present alpha before the write replaces it: opaque red over a material colour with
    // alpha 0.5 is stored as red with alpha 0.5.
    if (!overrideAlpha) color.a = material->GetColor(property).a;
    material->SetColor(property, color);
}

void SetFloat(Text& text, std::string_view property, float value) {
    if (const std::shared_ptr<Material> material = text.FontMaterial()) material->SetFloat(property, value);
}

}  // namespace

void TextShaderHelper::SetUnderlayEnabled(Text& text, bool isEnabled) {
    SetKeyword(text, Properties::UnderlayKeyword, isEnabled);
}

void TextShaderHelper::SetOutlineEnabled(Text& text, bool isEnabled) {
    SetKeyword(text, Properties::OutlineKeyword, isEnabled);
}

void TextShaderHelper::SetGlowEnabled(Text& text, bool isEnabled) { SetKeyword(text, Properties::GlowKeyword, isEnabled); }

void TextShaderHelper::SetUnderlayColor(Text& text, Color color, bool overrideAlpha) {
    SetColor(text, Properties::UnderlayColor, color, overrideAlpha);
}

void TextShaderHelper::SetOutlineColor(Text& text, Color color, bool overrideAlpha) {
    SetColor(text, Properties::OutlineColor, color, overrideAlpha);
}

void TextShaderHelper::SetUnderlayThickness(Text& text, float thickness) {
    SetFloat(text, Properties::UnderlayDilate, thickness);
}

void TextShaderHelper::SetOutlineThickness(Text& text, float thickness) {
    SetFloat(text, Properties::OutlineWidth, thickness);
}

void TextShaderHelper::SetGlowColor(Text& text, Color color) {
    // The keyword is needed as well as the colour, so a caller that sets a glow colour need not
    // call SetGlowEnabled first.
    SetGlowEnabled(text, true);
    SetColor(text, Properties::GlowColor, color, true);
}

}  // namespace VMR::Core::Utils
