/*
 * Gathers the property names as plain strings, so that the code writing a material property and
 * the code reading it back use identical text.
 */
#pragma once

namespace VMR::Core::Services::Cards {

// Names of the material properties the art surfaces and the duel's 3D card write.
struct ArtworkDisplayerConsts {
    static constexpr const char* COLOR = "_Color";
    // Receives the layer's position in the parallax stack, starting at 0.
    static constexpr const char* INDEX = "_Index";
    static constexpr const char* TIME_ON = "_TimeOn";
    static constexpr const char* MAIN_TEX = "_MainTex";
    // The spelling is part of the property name; correcting it here alone would address a
    // different property.
    static constexpr const char* PARRALAX_MODE = "_ParralaxMode";
    static constexpr const char* STENCIL_REF = "_StencilRef";
    static constexpr const char* ARTWORK = "_Artwork";
    static constexpr const char* BORDER = "_Border";
    // Written as 1 for grey and 0 for full colour, as an override per layer.
    static constexpr const char* GREYSCALE_FACTOR = "_GreyscaleFactor";
    // Same text as STRENGTH below, so on one material both constants address the same value and
    // the later write wins.
    static constexpr const char* FOIL_STRENGTH = "_Strength";
    static constexpr const char* FOIL_PREFIX = "_FoilLayer0";
    // An integer flag, 1 or 0, decided separately for each layer by IsFoilLayer.
    static constexpr const char* FOIL_ON = "_FoilOn";
    static constexpr const char* IMMUNE = "_IsImmune";
    static constexpr const char* GRADE = "_Grade";
    static constexpr const char* GRADE_BACKGROUND = "_GradeBackground";
    static constexpr const char* RARITY = "_Rarity";
    static constexpr const char* TITLE_CONTAINER = "_TitleContainer";
    static constexpr const char* STRENGTH = "_Strength";
    static constexpr const char* DISSOLVE = "_Dissolve";
    static constexpr const char* REFLECT = "_Reflect";
    static constexpr const char* BASE_MAP = "_BaseMap";
    static constexpr const char* VORTEX_STRENGTH = "_VortexStrength";
    static constexpr const char* VORTEX_POSITION = "_VortexPosition";
    // The lower-case "i" differs from the other vortex names and has to stay, since names are
    // matched by their exact text.
    static constexpr const char* VORTEX_INTENSITY = "_Vortexintensity";
    static constexpr const char* GLOW_HIGHLIGHT = "_Color_Highlight";
    static constexpr const char* GLOW_BASE = "_Color_Base";
    // Written without a constant by the systems that set them.
    static constexpr const char* CLASSIC_ART_FACTOR = "_ClassicArtFactor";
    static constexpr const char* FOIL_WEIGHT = "_FoilWeight";
    static constexpr const char* GREYSCALE_WEIGHT = "_GreyscaleWeight";
};

}  // namespace VMR::Core::Services::Cards
