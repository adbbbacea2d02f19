#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "profile/rank/RankName.h"

namespace VMR::Core::Scenes::Main::Leaderboard::Logic {

// The tier colours of the leaderboard ("data/RankColorLibrary.json"), as an editor would author them.
class RankColorLibrary {
public:
    static constexpr std::string_view LOG = "RankColorLibrary";

    struct BackgroundColor {
        Services::Rank::RankName Type = Services::Rank::RankName::UNRANKED;
        Platform::Color Color;
    };

    RankColorLibrary() = default;
    explicit RankColorLibrary(std::vector<BackgroundColor> colors) : _color(std::move(colors)) {}

    // A missing or invalid file, a colour without three channels or a tier listed twice is absent, with
    // one error line naming the file.
    static std::optional<RankColorLibrary> Load(const std::string& path);

    // Opaque black for a tier without a colour.
    Platform::Color GetColor(Services::Rank::RankName type) const;

private:
    std::vector<BackgroundColor> _color;
};

}  // namespace VMR::Core::Scenes::Main::Leaderboard::Logic
