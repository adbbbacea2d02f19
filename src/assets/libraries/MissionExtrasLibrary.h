/*
 * Keeps the list of category sprites private and read-only after construction, with a lookup by
 * category as the way in.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "platform/render/Texture.h"

namespace VMR::Core::Services::Addressables {

class EditorAssets;

struct MissionBind {
    DTO::TcgCommon::MissionGeneralCategory type = DTO::TcgCommon::MissionGeneralCategory::CARDS;
    std::shared_ptr<Platform::Sprite> sprite;
};

// Mission category sprites ("data/MissionExtrasLibrary.json"); the first entry of a category serves.
class MissionExtrasLibrary {
public:
    static constexpr std::string_view LOG = "MissionExtrasLibrary";

    // A default-built library has no entries, so its lookup gives null for every category.
    MissionExtrasLibrary() = default;
    explicit MissionExtrasLibrary(std::vector<MissionBind> infos) : _missionInfos(std::move(infos)) {}

    // Empty when the record cannot be read or one of its sprites does not resolve.
    static std::optional<MissionExtrasLibrary> Load(const std::string& path, const EditorAssets& assets);

    std::shared_ptr<Platform::Sprite> GetMissionCategorySprite(DTO::TcgCommon::MissionGeneralCategory category) const;

private:
    std::vector<MissionBind> _missionInfos;
};

}  // namespace VMR::Core::Services::Addressables
