#pragma once

#include <string_view>

namespace VMR::Platform {

// What the text shader reads from a label's font material: the face, outline, underlay (drop shadow) and
// glow values, and the keywords that switch the three effects on.
struct TextShaderProperties {
    static constexpr std::string_view ShaderName = "UI/Distance Field Text";

    static constexpr std::string_view FaceColor = "_FaceColor";
    static constexpr std::string_view FaceDilate = "_FaceDilate";

    static constexpr std::string_view OutlineColor = "_OutlineColor";
    static constexpr std::string_view OutlineWidth = "_OutlineWidth";
    static constexpr std::string_view OutlineSoftness = "_OutlineSoftness";

    static constexpr std::string_view UnderlayColor = "_UnderlayColor";
    static constexpr std::string_view UnderlayOffsetX = "_UnderlayOffsetX";
    static constexpr std::string_view UnderlayOffsetY = "_UnderlayOffsetY";
    static constexpr std::string_view UnderlayDilate = "_UnderlayDilate";
    static constexpr std::string_view UnderlaySoftness = "_UnderlaySoftness";

    static constexpr std::string_view GlowColor = "_GlowColor";
    static constexpr std::string_view GlowOffset = "_GlowOffset";
    static constexpr std::string_view GlowInner = "_GlowInner";
    static constexpr std::string_view GlowOuter = "_GlowOuter";
    static constexpr std::string_view GlowPower = "_GlowPower";

    static constexpr std::string_view OutlineKeyword = "OUTLINE_ON";
    static constexpr std::string_view UnderlayKeyword = "UNDERLAY_ON";
    static constexpr std::string_view GlowKeyword = "GLOW_ON";
};

}  // namespace VMR::Platform
