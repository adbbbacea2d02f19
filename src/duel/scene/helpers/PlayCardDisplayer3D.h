#pragma once

#include <string_view>
#include <utility>

#include "duel/scene/helpers/CardDisplayer3D.h"

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

// The duel's 3D card: a glow layer that dissolves with the card and carries each side's colours.
class PlayCardDisplayer3D : public CardDisplayer3D {
public:
    static constexpr std::string_view DISSOLVE = "_Dissolve";
    static constexpr std::string_view SEED = "_Seed";
    static constexpr std::string_view BASE_COLOR = "_Color_Base";
    static constexpr std::string_view HIGHLIGHT_COLOR = "_Color_Highlight";

    PlayCardDisplayer3D() = default;
    // Out of line: copying the glow's handle needs the renderer's whole type.
    PlayCardDisplayer3D(const PlayCardDisplayer3D& other);
    void SetGlow(Platform::Renderer* glow);

    // The glow's random seed is drawn on the first call only.
    void SetGlowing(bool isGlowing);
    std::pair<Platform::Color, Platform::Color> GetGlowColors();
    void SetGlowColors(Platform::Color baseColor, Platform::Color highlightColor);
    float GetGlowDissolve();
    // Clamped to 0..1.
    void SetGlowDissolve(float dissolve);

protected:
    void OnDissolveChanged(float dissolve) override { SetGlowDissolve(dissolve); }
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Handle<Platform::Renderer> _glow;
    bool _isSeeded = false;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers
