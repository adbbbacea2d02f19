#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "assets/libraries/CardExtrasLibrary.h"
#include "platform/render/Texture.h"

namespace VMR::Core::Scenes::Main::NewCollection {

// The pictures that draw one card for one display type; those a type does not use stay absent.
struct CardSprites {
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    using Sizes = Services::Addressables::CardExtrasLibrary::Sizes;

    SpritePtr BorderSprite;
    SpritePtr ArtworkSprite;
    SpritePtr ElementSprite;
    SpritePtr FactionSprite;
    SpritePtr GemSprite;
    SpritePtr BlockchainStateSprite;
    SpritePtr PowerBackgroundSprite;
    SpritePtr RankBackgroundSprite;
    SpritePtr RaritySprite;
    SpritePtr GradeSprite;
    SpritePtr GradeContainerSprite;
    std::optional<std::vector<SpritePtr>> RunesSprites;
    std::shared_ptr<Sizes> RunesContainerSprite;
    std::shared_ptr<Sizes> TitleContainer;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
