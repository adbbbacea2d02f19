/*
 * Writes a stored preset into a label's font material. ApplyAll finds the label, gives it a
 * material of its own on the first run, then sets the face values and goes through outline, glow
 * and shadow, partly through TextShaderHelper and partly on the material directly. It can be run
 * again, and then overwrites what the previous run set.
 */
#include "utils/TextShaderHolder.h"

#include <memory>

#include "platform/render/Material.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextShaderProperties.h"
#include "utils/TextShaderHelper.h"

namespace VMR::Core::Utils {

using Properties = Platform::TextShaderProperties;

void TextShaderHolder::ApplyAll() {
    // A label given through SetLabel wins; the lookup fills the handle only while it is empty, and
    // is tried again on the next call if it found nothing.
    if (!_txt) _txt = GetComponent<Platform::Text>();
    Platform::Text* label = _txt.Get();
    if (!label) return;
    // The preset must not leak into every label that shares the font's material.
    if (!_isMaterialDuplicated) {
        // Done once per holder, so that repeated calls do not pile up copies.
        if (const auto& shared = label->FontSharedMaterial()) label->SetFontMaterial(shared->Copy());
        _isMaterialDuplicated = true;
    }
    const std::shared_ptr<Platform::Material> material = label->FontMaterial();
    if (!material) return;

    material->SetFloat(Properties::FaceDilate, Dilate);
    material->SetFloat(Properties::OutlineSoftness, Softness);

    // Each effect has an explicit off branch, because a material copied from the font, or left by
    // an earlier run, may have it switched on.
    if (UseOutline) {
        TextShaderHelper::SetOutlineEnabled(*label, true);
        TextShaderHelper::SetOutlineColor(*label, OutlineColor.ToColor());
        TextShaderHelper::SetOutlineThickness(*label, OutlineThickness);
    } else {
        TextShaderHelper::SetOutlineEnabled(*label, false);
        label->SetOutlineWidth(0.0f);
    }

    if (UseGlow) {
        TextShaderHelper::SetGlowColor(*label, GlowColor.ToColor());
        material->SetFloat(Properties::GlowOffset, GlowOffset);
        material->SetFloat(Properties::GlowPower, GlowStrength);
        material->SetFloat(Properties::GlowInner, GlowInner);
        material->SetFloat(Properties::GlowOuter, GlowOuter);
    } else {
        TextShaderHelper::SetGlowEnabled(*label, false);
    }

    if (UseShadow) {
        TextShaderHelper::SetUnderlayEnabled(*label, true);
        TextShaderHelper::SetUnderlayColor(*label, ShadowColor.ToColor());
        material->SetFloat(Properties::UnderlayOffsetX, ShadowX);
        material->SetFloat(Properties::UnderlayOffsetY, ShadowY);
        material->SetFloat(Properties::UnderlayDilate, ShadowDilate);
        material->SetFloat(Properties::UnderlaySoftness, ShadowSoftness);
    } else {
        TextShaderHelper::SetUnderlayEnabled(*label, false);
    }

    // Kept last, after the dilation, widths and offsets it has to allow for are set.
    label->UpdateMeshPadding();
}

}  // namespace VMR::Core::Utils
