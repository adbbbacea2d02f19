#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/skins/PlaySkinAttackAssets.h"
#include "cards/skins/PlaySkinParameters.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Addressables {
class AddressablesService;
class EditorAssets;
}  // namespace VMR::Core::Services::Addressables

namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Skins {

// The attack and blast-bar skins a duel participant or a reward can name ("data/PlaySkinsParameters.json",
// materials from the editor assets), and the damage thresholds of the attack levels.
class PlaySkinsParameters {
public:
    static constexpr std::string_view LOG = "PlaySkinsParameters";

    static std::optional<PlaySkinsParameters> Load(const std::string& path, const Services::Addressables::EditorAssets& assets);

    // Whole, case-sensitive ids; an unknown one logs and gives Default. An absent id matches a skin
    // whose key is empty.
    const PlaySkinParameters& GetAttack(const std::optional<std::string>& attackId) const;
    const PlaySkinParameters& GetBlastBar(const std::optional<std::string>& blastBarId) const;
    // The level-3 test comes first, so a level-3 threshold below the level-2 one wins between them.
    int GetLevelFromDamages(int damages) const;

    // Absent without a skin or a service. Sprites load with release at the next main-scene change;
    // a missing one is logged and left absent.
    static Platform::Task<std::optional<PlaySkinAttackAssets>> LoadAttackAsync(const PlaySkinParameters* skin,
                                                                             Services::Addressables::AddressablesService* service);
    static Platform::Task<std::optional<PlaySkinBlastBarAssets>> LoadBlastBarAsync(const PlaySkinParameters* skin,
                                                                                 Services::Addressables::AddressablesService* service,
                                                                                 bool isPlayer);

    int Level2Threshold = 0;
    int Level3Threshold = 0;
    PlaySkinParameters Default;
    std::vector<PlaySkinParameters> Skins;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Skins
