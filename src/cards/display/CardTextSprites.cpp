/*
 * Draws small inline pictures for text from one table of name, colour and ring flag. Names and
 * Build both walk that table in row order, so a new row reaches the name list and the sprite set
 * together. Build gives each row a sprite over a texture whose pixels come from a callback, and
 * InstallAsDefault hands a newly built set to the text system.
 */
#include "cards/display/CardTextSprites.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Texture.h"
#include "platform/ui/TextSpriteSet.h"

namespace VMR::Core::Services::Cards {

namespace {

constexpr int CARD_TEXT_SPRITE_SIZE = 32;

struct CardTextSpriteLook {
    const char* Name;
    Platform::Color Colour;
    bool Ring;
};

// A disc (or a ring) of the colour on a transparent square, soft at its edge.
std::vector<uint8_t> CardTextSpritePixels(const CardTextSpriteLook& look) {
    const int size = CARD_TEXT_SPRITE_SIZE;
    std::vector<uint8_t> rgba;
    rgba.reserve(static_cast<size_t>(size * size * 4));
    // Falls between the two middle pixels, at 15.5 for 32, so the shape is symmetric.
    const float centre = (size - 1) * 0.5f;
    // With a radius of 15, coverage falls from 1 at distance 14.5 to 0 at 15.5, which leaves the
    // outermost pixels clear.
    const float outer = size * 0.5f - 1.0f;
    // A ring's hole has radius 8.25. The -1 for a disc is never used, as the coverage below tests
    // Ring first.
    const float inner = look.Ring ? outer * 0.55f : -1.0f;
    // Clamps before scaling, so the cast cannot wrap: 0.5 gives 128 and 1.2 gives 255.
    const auto byte = [](float value) { return static_cast<uint8_t>(std::lround(std::fmax(0.0f, std::fmin(1.0f, value)) * 255.0f)); };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float distance = std::hypot(x - centre, y - centre);
            const float coverage = std::fmin(std::fmax(outer - distance + 0.5f, 0.0f), 1.0f) *
                                   (look.Ring ? std::fmin(std::fmax(distance - inner + 0.5f, 0.0f), 1.0f) : 1.0f);
            // Only alpha takes the coverage; the colour stays at full strength even in clear
            // pixels, so the edge does not darken when blended.
            rgba.insert(rgba.end(), {byte(look.Colour.r), byte(look.Colour.g), byte(look.Colour.b), byte(look.Colour.a * coverage)});
        }
    }
    return rgba;
}

// Drawn when first shown: the set is made at start, before any card text is.
std::shared_ptr<Platform::Sprite> CardTextSpritePicture(const CardTextSpriteLook& look) {
    auto texture = Platform::Texture2D::Create(std::string("text-sprite-") + look.Name, CARD_TEXT_SPRITE_SIZE, CARD_TEXT_SPRITE_SIZE);
    // Captures the look by value, because the callback can run after this reference has gone.
    texture->SetPixelSource([look] { return CardTextSpritePixels(look); });
    return Platform::Sprite::Create(look.Name, std::move(texture));
}

// The season icons are the names the card views write for each season and set.
const CardTextSpriteLook CARD_TEXT_SPRITE_LOOKS[] = {
    {CardTextSprites::ARTIST, {0.92f, 0.88f, 0.78f, 1.0f}, false},
    {CardTextSprites::COPYRIGHT, {0.92f, 0.92f, 0.92f, 1.0f}, true},
    {"solvane", {0.95f, 0.70f, 0.20f, 1.0f}, false},
    {"korvell", {0.30f, 0.55f, 0.95f, 1.0f}, false},
    {"varrow", {0.35f, 0.80f, 0.40f, 1.0f}, false},
    {"iron-dusk", {0.60f, 0.55f, 0.65f, 1.0f}, false},
    // The token-state marks that open a card's blockchain line.
    {"static", {0.78f, 0.80f, 0.84f, 1.0f}, false},
    {"eternal", {0.72f, 0.52f, 0.95f, 1.0f}, false},
    {"frozen", {0.55f, 0.85f, 0.98f, 1.0f}, false},
    {"physical", {0.85f, 0.62f, 0.38f, 1.0f}, false},
};

}  // namespace

std::vector<std::string> CardTextSprites::Names() {
    std::vector<std::string> names;
    for (const CardTextSpriteLook& look : CARD_TEXT_SPRITE_LOOKS) names.emplace_back(look.Name);
    return names;
}

std::shared_ptr<Platform::TextSpriteSet> CardTextSprites::Build() {
    auto set = std::make_shared<Platform::TextSpriteSet>();
    for (const CardTextSpriteLook& look : CARD_TEXT_SPRITE_LOOKS) set->Add(CardTextSpritePicture(look));
    return set;
}

void CardTextSprites::InstallAsDefault() { Platform::TextSpriteSet::SetDefault(Build()); }

}  // namespace VMR::Core::Services::Cards
