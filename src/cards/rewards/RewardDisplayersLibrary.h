#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/rewards/NewRewardModel.h"
#include "cards/rewards/RewardDisplayerTemplate.h"

namespace VMR::Core::Services::Addressables {
class EditorAssets;
}

namespace VMR::Core::Services::Cards {

// The displayer template of each reward kind and the icons the server can force by key
// ("data/RewardDisplayersLibrary.json": templates by name, icons from the editor assets; the card
// template takes the card view settings beside it).
class RewardDisplayersLibrary {
public:
    static constexpr std::string_view LOG = "RewardDisplayersLibrary";

    struct DisplayerBind {
        DTO::TcgCommon::RewardType Type{};
        RewardDisplayerTemplate Displayer;
    };
    struct ForcedThumbnailBind {
        std::string Key;
        RewardSpritePtr Icon;
    };

    RewardDisplayersLibrary() = default;
    RewardDisplayersLibrary(std::vector<DisplayerBind> displayers, std::vector<ForcedThumbnailBind> forcedThumbnail)
        : _displayers(std::move(displayers)), _forcedThumbnail(std::move(forcedThumbnail)) {}

    // A template name that is none of the displayers, or an icon that names no sprite, is refused.
    static std::optional<RewardDisplayersLibrary> Load(const std::string& path, const Addressables::EditorAssets& assets);

    // The first template of the kind; none, with an error line, for a kind without one.
    const RewardDisplayerTemplate* GetDisplayer(DTO::TcgCommon::RewardType type) const;
    // Exact, case-sensitive keys; none for a blank key.
    RewardSpritePtr GetForcedThumbnail(const std::optional<std::string>& key) const;

    const std::vector<DisplayerBind>& Displayers() const { return _displayers; }

private:
    std::vector<DisplayerBind> _displayers;
    std::vector<ForcedThumbnailBind> _forcedThumbnail;
};

}  // namespace VMR::Core::Services::Cards
