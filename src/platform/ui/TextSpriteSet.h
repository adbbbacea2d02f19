#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Texture.h"

namespace VMR::Platform {

// Named pictures a label shows inline for <sprite name="...">: each stands on the line at the font size,
// as wide as its own proportions make it. Labels read the default set unless given one of their own.
class TextSpriteSet {
public:
    // By the sprite's name; a later sprite of the same name replaces the first.
    void Add(std::shared_ptr<Sprite> sprite);
    std::shared_ptr<const Sprite> Find(std::string_view name) const;
    size_t Count() const { return _sprites.size(); }

    static const std::shared_ptr<TextSpriteSet>& Default();
    static void SetDefault(std::shared_ptr<TextSpriteSet> set);
    // Moves on with every change of any set, so measured labels know to measure again.
    static uint64_t Generation();

private:
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> _sprites;
};

}  // namespace VMR::Platform
