#pragma once

#include <memory>

namespace VMR::Platform {
class Camera;
class Mesh;
class Transform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

class CardDisplayer3D;

// The 3D card every scene copies its cards from, built in code: a body holding the front surface with its
// artwork displayer, the back face, the runes (three frames, three icons) and the six labels on a
// world-space canvas inside the card; the duel's card adds its glow layer behind. Meshes and textures are
// generated placeholders. The template is left inactive: only its copies are shown.
class CardTemplate3D {
public:
    enum class Variant { Plain, Duel };
    static constexpr float WIDTH = 2.5f;
    static constexpr float HEIGHT = 3.5f;
    // The front is cut into this many cells a side, so the vortex can bend it.
    static constexpr int SUBDIVISIONS = 8;
    // Canvas units per card unit: labels are laid out at font sizes on a 250 x 350 canvas.
    static constexpr float CANVAS_UNITS = 100.0f;

    // A width x height quad in its XY plane facing -Z, in cells x cells.
    static std::shared_ptr<Platform::Mesh> CardQuad(float width, float height, int cells);
    // The labels' canvas is drawn for `camera` (none: the scene sets it on the copies).
    static CardDisplayer3D& Build(Platform::Transform& parent, Variant variant, Platform::Camera* camera = nullptr);
    // A card drawn too small on screen for its four lines of small print shows none; a view at full size
    // (the card details, the single-card overview) shows them.
    static CardDisplayer3D& WithoutSmallPrint(CardDisplayer3D& card);
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers
