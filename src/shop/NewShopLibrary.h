#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/api/ApiEnums.h"
#include "contracts/common/CommonEnums.h"

namespace VMR::Platform {
class Sprite;
}
namespace VMR::Core::Services::Addressables {
class EditorAssets;
}

namespace VMR::Core::Scenes::Main::NewShop {

// The shop's pictures ("data/NewShopLibrary.json"), each slot naming a shipped sprite.
class NewShopLibrary {
public:
    static constexpr std::string_view LOG = "NewShopLibrary";
    using SpritePtr = std::shared_ptr<Platform::Sprite>;

    // A missing file or an unknown sprite name gives one error line and no library; an empty slot has no picture.
    static std::optional<NewShopLibrary> Load(const std::string& path, const Core::Services::Addressables::EditorAssets& assets);

    // None for a section without a header icon.
    SpritePtr GetSectionSprite(DTO::TcgApi::EShopSection section) const;
    SpritePtr GetConvertBackground(DTO::TcgCommon::CurrencyType currency) const;

    SpritePtr GenericBox;
    SpritePtr ArkIcon;
    SpritePtr StoneIcon;
    SpritePtr PromotionIcon;
    SpritePtr HourglassIcon;
    SpritePtr BundleIcon;
    SpritePtr PermaPackIcon;
    SpritePtr EternalToStaticStone;
    SpritePtr VudoruToArk;
    SpritePtr ArkBackground;
    SpritePtr EternalStoneBackground;
    SpritePtr StaticStoneBackground;
    SpritePtr VudoruBackground;
    SpritePtr TokenBackground;
};

}  // namespace VMR::Core::Scenes::Main::NewShop
