#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Skins {

// One attack and blast-bar skin ("data/PlaySkinsParameters.json"). Ids and asset keys are used as
// written: nothing is composed from parts.
struct PlaySkinParameters {
    std::string Name;
    std::string BlastBarKey;
    // Applied only when set.
    std::shared_ptr<Platform::Material> BlastBarMaterial;
    std::shared_ptr<Platform::Material> BlastBarPreviewMaterial;
    Platform::Color BlastBarTextColor = Platform::Color::White();
    std::string BlastBarOpenButtonKey;
    std::string BlastBarCloseButtonKey;
    std::string BlastBarPlayerGaugeKey;
    std::string BlastBarOpponentGaugeKey;
    std::string AttackKey;
    // No wait when 0 or less.
    float AttackDisableDelay = 0.0f;
    std::string AttackLevel1Key;
    std::string AttackLevel2Key;
    std::string AttackLevel3Key;
    std::string ImpactLevel1Key;
    std::string ImpactLevel2Key;
    std::string ImpactLevel3Key;
    // Also the skin's picture when it is shown as a reward.
    std::string EnabledLevel1IconKey;
    // Blank: none.
    std::string EnabledLevel2IconKey;
    std::string EnabledLevel3IconKey;
    std::string DisabledIconKey;
    std::vector<std::string> FramesSequenceKeys;
    std::string AttackAudioStartLevel1Key;
    std::string AttackAudioStartLevel2Key;
    std::string AttackAudioStartLevel3Key;
    std::string AttackAudioImpactLevel1Key;
    std::string AttackAudioImpactLevel2Key;
    std::string AttackAudioImpactLevel3Key;

    // Levels 2 and 3 fall back to level 1 when their key is blank; any other level is level 1.
    const std::string& GetAudioStartKey(int level) const;
    const std::string& GetAudioImpactKey(int level) const;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Skins
