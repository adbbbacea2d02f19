#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Texture.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Skins {

// The sprites loaded for one attack skin; any may be absent.
struct PlaySkinAttackAssets {
    using SpritePtr = std::shared_ptr<Platform::Sprite>;

    SpritePtr EnabledLevel1Icon;
    SpritePtr EnabledLevel2Icon;
    SpritePtr EnabledLevel3Icon;
    SpritePtr DisabledIcon;
    std::optional<std::vector<SpritePtr>> FramesSequence;

    // A level without its own icon shows the next lower one that is there.
    SpritePtr GetEnabledIcon(int level) const {
        if (level >= 3) return EnabledLevel3Icon ? EnabledLevel3Icon : EnabledLevel2Icon ? EnabledLevel2Icon : EnabledLevel1Icon;
        if (level == 2) return EnabledLevel2Icon ? EnabledLevel2Icon : EnabledLevel1Icon;
        return EnabledLevel1Icon;
    }
};

// The sprites loaded for one blast-bar skin; any may be absent.
struct PlaySkinBlastBarAssets {
    std::shared_ptr<Platform::Sprite> OpenButton;
    std::shared_ptr<Platform::Sprite> CloseButton;
    std::shared_ptr<Platform::Sprite> Gauge;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Skins
