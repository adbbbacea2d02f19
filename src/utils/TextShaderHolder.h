#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color32.h"

namespace VMR::Platform {
class Text;
}

namespace VMR::Core::Utils {

// A text effect preset (face, outline, glow, shadow) applied to the label on the same object when the
// scene starts it, and again whenever ApplyAll is called (after a font change, for one).
class TextShaderHolder : public Platform::MonoBehaviour {
public:
    float Dilate = 0.0f;
    float Softness = 0.0f;
    bool UseOutline = false;
    Platform::Color32 OutlineColor;
    float OutlineThickness = 0.0f;
    bool UseShadow = false;
    Platform::Color32 ShadowColor;
    float ShadowX = 0.0f;
    float ShadowY = 0.0f;
    float ShadowDilate = 0.0f;
    float ShadowSoftness = 0.0f;
    bool UseGlow = false;
    Platform::Color32 GlowColor;
    float GlowStrength = 0.0f;
    float GlowOffset = 0.0f;
    float GlowInner = 0.0f;
    float GlowOuter = 1.0f;

    // The label the preset goes to; while absent, the one on the same object is used.
    void SetLabel(Platform::Text* label) { _txt = label; }

    void ApplyAll();

protected:
    void Start() override { ApplyAll(); }
    void RemapReferences(const Platform::ReferenceMap& map) override { map.Remap(_txt); }

private:
    Platform::Handle<Platform::Text> _txt;
    bool _isMaterialDuplicated = false;
};

}  // namespace VMR::Core::Utils
