/*
 * Draws a small picture for each element in code: a shape in the element's colour on a transparent
 * square. Icon walks the pixels, asks Inside for several points in each one and turns the share of
 * hits into alpha. All does this for the wheel's elements and returns them as a table. Every call
 * draws anew, as nothing is cached here.
 */
#include "collection/decks/NewCollectionAutoDeckElementArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "contracts/helpers/ColorUtils.h"
#include "contracts/helpers/StringUtils.h"
#include "duel/scene/utils/PlayElementsUtils.h"
#include "platform/render/Texture.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck {

namespace {

using CardElement = DTO::TcgCommon::CardElement;

// Compares squared distances, which spares the square root; the rim counts as inside.
bool InCircle(float x, float y, float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }

// Left of every edge of a counter-clockwise triangle.
bool InTriangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
    // The sign of the cross product tells on which side of the edge from p to q the point lies:
    // zero or more is left of it or on it. Corners given clockwise would turn the test round and
    // leave the triangle empty.
    const auto side = [&](float px, float py, float qx, float qy) { return (qx - px) * (y - py) - (qy - py) * (x - px) >= 0; };
    return side(ax, ay, bx, by) && side(bx, by, cx, cy) && side(cx, cy, ax, ay);
}

// The shape of each element on a square from -1 to 1, y upwards.
bool Inside(CardElement element, float x, float y) {
    switch (element) {
        case CardElement::FIRE:  // a flame: a drop pointing up
            return InCircle(x, y, 0, -0.3f, 0.58f) || InTriangle(x, y, -0.54f, -0.12f, 0.54f, -0.12f, 0, 0.95f);
        case CardElement::WATER:  // a drop falling
            // The flame turned upside down. The two base corners are swapped as well, which keeps
            // the triangle counter-clockwise after the flip.
            return InCircle(x, y, 0, 0.3f, 0.58f) || InTriangle(x, y, 0.54f, 0.12f, -0.54f, 0.12f, 0, -0.95f);
        case CardElement::EARTH:  // a block
            return std::abs(x) <= 0.72f && std::abs(y) <= 0.72f;
        case CardElement::AIR:  // a ring
            return InCircle(x, y, 0, 0, 0.86f) && !InCircle(x, y, 0, 0, 0.5f);
        case CardElement::LIFE:  // a cross
            return (std::abs(x) <= 0.28f && std::abs(y) <= 0.86f) || (std::abs(y) <= 0.28f && std::abs(x) <= 0.86f);
        case CardElement::LIGHT:  // a four-pointed star
            // The square roots pull the sides inwards: the tips reach 0.92 on the axes, while on
            // the diagonal the shape ends at 0.23 for both x and y.
            return std::sqrt(std::abs(x)) + std::sqrt(std::abs(y)) <= std::sqrt(0.92f);
        case CardElement::DARK:  // a crescent
            // A disc with a smaller one cut out towards the upper right, so the sickle is thickest
            // at the lower left.
            return InCircle(x, y, 0, 0, 0.86f) && !InCircle(x, y, 0.4f, 0.22f, 0.7f);
        // An element without a case of its own still gets a picture, a plain disc.
        default: return InCircle(x, y, 0, 0, 0.6f);
    }
}

uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

NewCollectionAutoDeckElementArt::SpritePtr NewCollectionAutoDeckElementArt::Icon(CardElement element) {
    constexpr int samples = 4;
    const Platform::Color color = Utils::ColorUtils::GetColorFromElement(element);
    std::vector<uint8_t> pixels(static_cast<size_t>(SIZE * SIZE * 4));
    for (int row = 0; row < SIZE; ++row) {
        for (int column = 0; column < SIZE; ++column) {
            // Smooth edges: the share of sub-pixel samples inside the shape.
            int covered = 0;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    // Samples sit in the middle of their quarter of the pixel, which keeps the
                    // picture symmetric: the first lies at 0.125 / 64 * 2 - 1 = -0.996 and the
                    // last at 0.996.
                    const float x = (static_cast<float>(column) + (static_cast<float>(sx) + 0.5f) / samples) / SIZE * 2 - 1;
                    const float y = (static_cast<float>(row) + (static_cast<float>(sy) + 0.5f) / samples) / SIZE * 2 - 1;
                    covered += Inside(element, x, y) ? 1 : 0;
                }
            // Rows go bottom up, as y does.
            uint8_t* pixel = &pixels[static_cast<size_t>((row * SIZE + column) * 4)];
            // The colour is written even where nothing is covered; only alpha carries the shape.
            pixel[0] = Byte(color.r);
            pixel[1] = Byte(color.g);
            pixel[2] = Byte(color.b);
            // The cast keeps this from being an integer division, which would give just 0 or 1.
            // Eight hits of sixteen make 0.5, stored as 128.
            pixel[3] = Byte(static_cast<float>(covered) / (samples * samples));
        }
    }
    const std::string name = "auto-deck-element-" + Utils::StringUtils::SanitizeEnum(element);
    auto texture = Platform::Texture2D::Create(name, SIZE, SIZE);
    texture->SetPixels(std::move(pixels));
    return Platform::Sprite::Create(name, std::move(texture));
}

NewCollectionAutoDeckElementArt::Table NewCollectionAutoDeckElementArt::All() {
    Table table;
    for (CardElement element : Play::Utils::PlayElementsUtils::Elements()) table[element] = Icon(element);
    return table;
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck
