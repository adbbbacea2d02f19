#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/opening/BoosterAnimationParameters.h"

namespace VMR::Core::Services::Addressables {
class EditorAssets;
}

namespace VMR::Core::Scenes::Transition::BoosterAnimation::Asset {

// The booster looks ("data/BoosterAnimationLibrary.json"). Keys are exact text; the first entry of a key
// wins. Textures are flat pictures of a named colour; the records name them so a look can be told apart.
class BoosterAnimationLibrary {
public:
    static constexpr std::string_view LOG = "BoosterAnimationLibrary";

    static std::optional<BoosterAnimationLibrary> Load(const std::string& path);

    std::vector<std::string> BoosterAnimationKeys() const;
    const Logic::BoosterAnimationParameters* GetBoosterAnimationByKey(std::string_view key) const;

    std::vector<Logic::BoosterAnimationParameters> _boosterAnimations;
};

// The chest looks ("data/ChestAnimationLibrary.json"); the chest materials are named in "Materials.json".
class ChestAnimationLibrary {
public:
    static constexpr std::string_view LOG = "ChestAnimationLibrary";

    static std::optional<ChestAnimationLibrary> Load(const std::string& path, const Services::Addressables::EditorAssets& assets);

    std::vector<std::string> ChestAnimationKeys() const;
    const Logic::ChestAnimationParameters* GetChestAnimationByKey(std::string_view key) const;

    std::vector<Logic::ChestAnimationParameters> _chestAnimations;
};

}  // namespace VMR::Core::Scenes::Transition::BoosterAnimation::Asset
