/*
 * Converts a protocol rune action into a trigger record; the effect position is read once here, so
 * setting it on the action later has no effect on the record.
 */
#include "duel/scene/models/PlayRuneTriggerModel.h"

#include "duel/client/models/protocol/actions/RuneAction.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {

PlayRuneTriggerModel::PlayRuneTriggerModel(
    const Core::Services::Duel::Models::Protocol::Actions::RuneAction& action)
    : PlayRuneTriggerModel(action.Name, action.Level, action.EffectPosition()) {}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models
