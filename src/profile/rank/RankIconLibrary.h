#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"
#include "profile/rank/RankName.h"

namespace VMR::Core::Services::Addressables {
class EditorAssets;
}

namespace VMR::Core::Services::Rank {

struct RankSprite {
    std::shared_ptr<Platform::Sprite> Sprite;
    RankName Type = RankName::UNRANKED;
};

// The tier icons ("data/RankIconLibrary.json"), as an editor would author them.
class RankIconLibrary {
public:
    static constexpr std::string_view LOG = "RankIconLibrary";

    RankIconLibrary() = default;
    explicit RankIconLibrary(std::vector<RankSprite> sprites) : _sprites(std::move(sprites)) {}

    // A missing or invalid file is absent, with one error line naming it.
    static std::optional<RankIconLibrary> Load(const std::string& path, const Addressables::EditorAssets& assets);

    // The first entry of that tier; none when the library lacks it.
    std::shared_ptr<Platform::Sprite> Get(RankName type) const;

private:
    std::vector<RankSprite> _sprites;
};

}  // namespace VMR::Core::Services::Rank
