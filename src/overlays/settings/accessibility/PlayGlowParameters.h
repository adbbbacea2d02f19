#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "overlays/settings/accessibility/ColorblindMode.h"
#include "platform/math/Color.h"

namespace VMR::Core::Services::Persistance {
class PersistanceService;
}

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

// The glow of the cards of each side: a base and a highlight colour.
struct GlowColors {
    Platform::Color PlayerBaseColor;
    Platform::Color PlayerHighlightColor;
    Platform::Color OpponentBaseColor;
    Platform::Color OpponentHighlightColor;
};

// The glow colours for normal vision and for the four colour-blind filters ("data/PlayGlowParameters.json").
// A side's colour moves from the normal one towards the filter's by the severity.
struct PlayGlowParameters {
    static constexpr std::string_view LOG = "PlayGlowParameters";
    using ColorblindMode = Transition::Settings::ColorblindMode;

    GlowColors Default;
    GlowColors Deuteranope;
    GlowColors Protanope;
    GlowColors Tritanope;
    GlowColors Monochromatic;

    // Absent, with one error line naming the file, when it is missing, invalid or a colour lacks channels.
    static std::optional<PlayGlowParameters> Load(const std::string& path);

    // Any value outside the filters gives the normal colours.
    const GlowColors& GetColor(ColorblindMode mode) const;
    // Severity is clamped to 0..1; every channel, alpha included, is blended.
    Platform::Color GetBaseColor(bool isPlayer, ColorblindMode mode, float severity) const;
    Platform::Color GetHightlightColor(bool isPlayer, ColorblindMode mode, float severity) const;
    // (base, highlight) for the stored filter and severity, read again at each call.
    std::pair<Platform::Color, Platform::Color> GetColors(bool isPlayer, const Services::Persistance::PersistanceService& persistance) const;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
