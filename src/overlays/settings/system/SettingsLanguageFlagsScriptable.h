#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/common/CommonEnums.h"

namespace VMR::Platform {
class Sprite;
}
namespace VMR::Core::Services::Addressables {
class EditorAssets;
}

namespace VMR::Core::Scenes::Transition::Settings {

struct LanguageFlagEntry {
    DTO::TcgCommon::LanguageCode Language = DTO::TcgCommon::LanguageCode::EN_EN;
    std::shared_ptr<Platform::Sprite> Icon;
};

// The flag shown beside each language of the settings ("data/SettingsLanguageFlagsScriptable.json",
// sprites named in the sprite sheet).
class SettingsLanguageFlagsScriptable {
public:
    static constexpr std::string_view LOG = "SettingsLanguageFlagsScriptable";
    static constexpr std::string_view FILE_NAME = "SettingsLanguageFlagsScriptable.json";

    SettingsLanguageFlagsScriptable() = default;
    explicit SettingsLanguageFlagsScriptable(std::vector<LanguageFlagEntry> flags) : _flags(std::move(flags)) {}

    // Absent, with one error line naming the file, when it is missing, invalid or names an unknown sprite.
    static std::optional<SettingsLanguageFlagsScriptable> Load(const std::string& path,
                                                               const Services::Addressables::EditorAssets& assets);

    // The first entry's icon for that language; none without an entry.
    std::shared_ptr<Platform::Sprite> GetSprite(DTO::TcgCommon::LanguageCode language) const;

private:
    std::vector<LanguageFlagEntry> _flags;
};

}  // namespace VMR::Core::Scenes::Transition::Settings
