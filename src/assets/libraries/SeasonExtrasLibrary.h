#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"

namespace VMR::Core::Services::Addressables {

class EditorAssets;

struct SeasonBind {
    int season = 0;
    int set = 0;
    std::shared_ptr<Platform::Sprite> reference;
};

// Set icons by season and set, and the icon of any other ("data/SeasonExtrasLibrary.json").
struct SeasonExtrasLibrary {
    static constexpr std::string_view LOG = "SeasonExtrasLibrary";

    std::vector<SeasonBind> seasonIcons;
    std::shared_ptr<Platform::Sprite> commonIcons;

    static std::optional<SeasonExtrasLibrary> Load(const std::string& path, const EditorAssets& assets);
};

}  // namespace VMR::Core::Services::Addressables
