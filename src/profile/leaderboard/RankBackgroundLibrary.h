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

namespace VMR::Core::Scenes::Main::Leaderboard::Logic {

// The leaderboard rows' backgrounds by tier ("data/RankBackgroundLibrary.json"), as an editor would
// author them.
class RankBackgroundLibrary {
public:
    static constexpr std::string_view LOG = "RankBackgroundLibrary";

    struct BackgroundBind {
        Services::Rank::RankName Type = Services::Rank::RankName::UNRANKED;
        std::shared_ptr<Platform::Sprite> BackgroundEven;
        float OpacityEven = 0.0f;
        std::shared_ptr<Platform::Sprite> BackgroundOdd;
        float OpacityOdd = 0.0f;
    };

    RankBackgroundLibrary() = default;
    explicit RankBackgroundLibrary(std::vector<BackgroundBind> sprites) : _sprites(std::move(sprites)) {}

    // A missing or invalid file, an unknown picture, an opacity outside 0 to 1 or a tier listed twice is
    // absent, with one error line naming the file.
    static std::optional<RankBackgroundLibrary> Load(const std::string& path, const Services::Addressables::EditorAssets& assets);

    // No sprite and an opacity of 0 for a tier without a record.
    std::shared_ptr<Platform::Sprite> GetSprite(Services::Rank::RankName type, bool isEven) const;
    float GetOpacity(Services::Rank::RankName type, bool isEven) const;

private:
    const BackgroundBind* Find(Services::Rank::RankName type) const;

    std::vector<BackgroundBind> _sprites;
};

}  // namespace VMR::Core::Scenes::Main::Leaderboard::Logic
