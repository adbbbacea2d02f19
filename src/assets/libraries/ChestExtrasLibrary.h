#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentSystem.h"
#include "utils/json/Json.h"

namespace VMR::Core::Services::Addressables {

// One chest type's remote assets (content keys) and its two video keys.
struct ChestReferences {
    std::string Type;
    Platform::ContentReference Chest;
    Platform::ContentReference ChestMirror;
    Platform::ContentReference ChestBackground;
    Platform::ContentReference ChestHeader;
    Platform::ContentReference ChestSoundOpening;
    std::string ChestOpeningVideoKey;
    std::string ChestFullScreenVideoKey;
};

// "data/ChestExtrasLibrary.json"; chest types are unique, since the chest service indexes by them.
struct ChestExtrasLibrary {
    static constexpr std::string_view LOG = "ChestExtrasLibrary";

    std::vector<ChestReferences> Datas;

    static std::optional<ChestExtrasLibrary> Load(const std::string& path);
};

}  // namespace VMR::Core::Services::Addressables
