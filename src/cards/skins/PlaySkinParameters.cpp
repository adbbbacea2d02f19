/*
 * Picks the audio key of a skin for an attack level, with level 1 as the fallback.
 */
#include "cards/skins/PlaySkinParameters.h"

#include "utils/JSON.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Skins {

namespace {

// Returns a reference to one of its arguments, so they must outlive the result. A blank level 3
// goes straight to level 1, without trying level 2.
const std::string& ByLevel(int level, const std::string& one, const std::string& two, const std::string& three) {
    if (level == 3) return Core::Utils::JSON::IsBlank(three) ? one : three;
    if (level == 2) return Core::Utils::JSON::IsBlank(two) ? one : two;
    return one;
}

}  // namespace

const std::string& PlaySkinParameters::GetAudioStartKey(int level) const {
    return ByLevel(level, AttackAudioStartLevel1Key, AttackAudioStartLevel2Key, AttackAudioStartLevel3Key);
}

const std::string& PlaySkinParameters::GetAudioImpactKey(int level) const {
    return ByLevel(level, AttackAudioImpactLevel1Key, AttackAudioImpactLevel2Key, AttackAudioImpactLevel3Key);
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Skins
