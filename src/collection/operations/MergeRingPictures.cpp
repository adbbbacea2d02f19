/*
 * Paints the ring's band and border as square sprites, pixel by pixel, from the distance to the
 * centre. SideFor picks the side in pixels for the screen; Band and Border then state the alpha as
 * a function of distance, and Draw turns that into a texture. The hole takes its proportion from
 * MergeRingGeometry, so the pictures match the wedges at any side.
 */
#include "collection/operations/MergeRingPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "collection/operations/MergeRingGeometry.h"
#include "platform/render/Texture.h"

namespace VMR::Core::Scenes::Main::NewCollection::Merge::Logic {

using namespace Platform;

namespace {

constexpr float REFERENCE_WIDTH = 1920.0f;
constexpr float REFERENCE_HEIGHT = 1080.0f;
constexpr int SMALLEST_SIDE = 32;
constexpr int LARGEST_SIDE = 2048;
// The border's solid edges, as a share of the outer radius.
constexpr float EDGE_SHARE = 3.0f / 64.0f;
constexpr float BETWEEN_EDGES_ALPHA = 150.0f / 255.0f;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Pixels of the band, rows bottom up; alpha per pixel from its distance to the centre, in pixels.
template <class Alpha>
std::shared_ptr<Sprite> Draw(const std::string& name, int side, Color color, Alpha alpha) {
    auto texture = Texture2D::Create(name, side, side);
    // Everything is captured by value, so the callback stays valid after Draw has returned.
    texture->SetPixelSource([side, color, alpha] {
        std::vector<uint8_t> pixels(static_cast<size_t>(side) * static_cast<size_t>(side) * 4);
        const float centre = static_cast<float>(side) * 0.5f;
        const auto channel = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Measures from pixel centres, which keeps the picture symmetric: with a side of
                // 4, columns 0 and 3 both lie 1.5 from the centre.
                const float distance = std::hypot(static_cast<float>(x) + 0.5f - centre, static_cast<float>(y) + 0.5f - centre);
                const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(side) + static_cast<size_t>(x)) * 4;
                pixels[at] = channel(color.r);
                pixels[at + 1] = channel(color.g);
                pixels[at + 2] = channel(color.b);
                pixels[at + 3] = channel(color.a * alpha(distance));
            }
        }
        return pixels;
    });
    return Sprite::Create(name, std::move(texture));
}

// The band's two radii in pixels. Cover fades over one pixel at each rim: with Outer at 100, a
// distance of 99.5 counts fully, 100 by half and 100.5 not at all.
struct Radii {
    // Outer has to stay declared first, because Inner is computed from it. A side of 920 gives 460
    // and 267.5.
    float Outer, Inner;
    explicit Radii(int side)
        : Outer(static_cast<float>(side) * 0.5f), Inner(Outer * MergeRingGeometry::SUB_RADIUS / MergeRingGeometry::RADIUS) {}
    // How much of a pixel at that distance lies on the band.
    float Cover(float distance) const { return Clamp01(Outer - distance + 0.5f) * Clamp01(distance - Inner + 0.5f); }
};

}  // namespace

int MergeRingPictures::SideFor(float drawnUnits, int screenWidth, int screenHeight) {
    // The tighter dimension decides: 2560 by 1080 gives a scale of 1, not 1.33. A screen size of
    // zero or below counts as 1.
    const float scale = std::min(static_cast<float>(std::max(screenWidth, 1)) / REFERENCE_WIDTH,
                                 static_cast<float>(std::max(screenHeight, 1)) / REFERENCE_HEIGHT);
    // Rounds up so the picture is not smaller than it is drawn: 920 units at 1280 by 720 make
    // 613.3, so 614 pixels. The limits then keep tiny and huge screens within range.
    return std::clamp(static_cast<int>(std::ceil(drawnUnits * scale)), SMALLEST_SIDE, LARGEST_SIDE);
}

std::shared_ptr<Sprite> MergeRingPictures::Band(const std::string& name, int side) {
    const Radii radii(side);
    return Draw(name, side, Color{1, 1, 1, 1}, [radii](float distance) { return radii.Cover(distance); });
}

std::shared_ptr<Sprite> MergeRingPictures::Border(const std::string& name, int side, Color color) {
    const Radii radii(side);
    // The edge grows with the ring but never falls below a pixel: a side of 32 would give 16 * 3 /
    // 64 = 0.75.
    const float edge = std::max(1.0f, radii.Outer * EDGE_SHARE);
    return Draw(name, side, color, [radii, edge](float distance) {
        // Reaches 1 in the strip along either rim and 0 between them. It is also 1 outside the
        // band, which is why Cover has to multiply the result.
        const float onEdge = std::max(Clamp01(distance - (radii.Outer - edge) + 0.5f), Clamp01(radii.Inner + edge - distance + 0.5f));
        // Gives full alpha on the edges and about 0.59 between them; Draw then multiplies in the
        // alpha of the colour.
        return radii.Cover(distance) * (BETWEEN_EDGES_ALPHA + (1.0f - BETWEEN_EDGES_ALPHA) * onEdge);
    });
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Merge::Logic
