#pragma once

#include "platform/math/Color.h"

namespace VMR::Platform {
class Text;
}

namespace VMR::Core::Utils {

// Switches and tunes the outline, underlay (drop shadow) and glow of a label's font material. Every
// change goes to the label's own copy of the material, never to the one its font shares.
class TextShaderHelper {
public:
    using Color = Platform::Color;

    static void SetUnderlayEnabled(Platform::Text& text, bool isEnabled);
    static void SetOutlineEnabled(Platform::Text& text, bool isEnabled);
    static void SetGlowEnabled(Platform::Text& text, bool isEnabled);
    // Without overrideAlpha the colour keeps the alpha the material's colour already has.
    static void SetUnderlayColor(Platform::Text& text, Color color, bool overrideAlpha = true);
    static void SetOutlineColor(Platform::Text& text, Color color, bool overrideAlpha = true);
    // The underlay's dilation.
    static void SetUnderlayThickness(Platform::Text& text, float thickness);
    // The outline's width.
    static void SetOutlineThickness(Platform::Text& text, float thickness);
    // Switches the glow on and sets its colour, alpha included.
    static void SetGlowColor(Platform::Text& text, Color color);
};

}  // namespace VMR::Core::Utils
