#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace VMR::Core::Services::Addressables {
class EditorAssets;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View {

// The blast icons per blast and level, the look of a blast that cannot be used now
// ("data/PlayBlastsLibrary.json", sprites and material from the editor assets).
class PlayBlastsLibrary {
public:
    static constexpr std::string_view LOG = "PlayBlastsLibrary";
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    using MaterialPtr = std::shared_ptr<Platform::Material>;

    struct Icons {
        SpritePtr Level1;
        SpritePtr Level2;
        SpritePtr Level3;
    };

    static std::optional<PlayBlastsLibrary> Load(const std::string& path, const Services::Addressables::EditorAssets& assets);

    // Levels 2 and 3 have their own icons, every other level shows level 1; SA_NONE and any value
    // outside the five blasts show the "none" icon.
    SpritePtr GetIcon(DTO::TcgCommon::SpecialAttack blast, int level) const;
    // None without a blast; otherwise the icon at the highest level of the list (1 for no list).
    SpritePtr GetIcon(std::optional<DTO::TcgCommon::SpecialAttack> blast, const std::vector<int>* levels) const;
    SpritePtr GetFireball(int level) const { return ByLevel(Fireball, level); }
    SpritePtr GetWave(int level) const { return ByLevel(Wave, level); }
    SpritePtr GetHack(int level) const { return ByLevel(Hack, level); }
    SpritePtr GetDrone(int level) const { return ByLevel(Drone, level); }
    SpritePtr GetDrawOfFate(int level) const { return ByLevel(DrawOfFate, level); }
    // No material (the default look) for a usable blast.
    MaterialPtr GetMaterial(bool isEnabled) const { return isEnabled ? nullptr : GreyscaleMaterial; }
    Platform::Color GetCostColor(bool isEnabled) const { return isEnabled ? EnabledCostColor : DisabledCostColor; }

    MaterialPtr GreyscaleMaterial;
    Platform::Color EnabledCostColor = Platform::Color::White();
    Platform::Color DisabledCostColor = Platform::Color::White();
    SpritePtr None;
    Icons Fireball;
    Icons Wave;
    Icons Hack;
    Icons Drone;
    Icons DrawOfFate;

private:
    static SpritePtr ByLevel(const Icons& icons, int level) {
        return level == 2 ? icons.Level2 : level == 3 ? icons.Level3 : icons.Level1;
    }
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View
