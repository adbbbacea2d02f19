#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Texture.h"

namespace VMR::Core::Services::Addressables {
class EditorAssets;
}

namespace VMR::Core::Services::Cards {

// The box pictures of the card sets ("data/NewCollectionBoxLibrary.json").
class NewCollectionBoxLibrary {
public:
    static constexpr std::string_view LOG = "NewCollectionBoxLibrary";
    using SpritePtr = std::shared_ptr<Platform::Sprite>;

    SpritePtr _solvaneBoxSprite, _solvanePrestigeBoxSprite, _korvellBoxSprite, _korvellPrestigeBoxSprite, _varrowBoxSprite,
        _varrowPrestigeBoxSprite, _ironDuskBoxSprite, _ironDuskPrestigeBoxSprite, _gsBoxSprite;

    // Season 2's second set has one box, prestige or not; anything unknown gets the first season's box.
    SpritePtr GetBoxSprite(int season, int set, bool isPrestige) const;

    static std::optional<NewCollectionBoxLibrary> Load(const std::string& path, const Addressables::EditorAssets& assets);
};

}  // namespace VMR::Core::Services::Cards
