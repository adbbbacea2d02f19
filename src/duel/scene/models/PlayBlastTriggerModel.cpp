/*
 * Turns a special attack action into a model that owns its data. The action hands out its payloads
 * by pointer; each one is copied, so the model does not depend on how long the action lives.
 */
#include "duel/scene/models/PlayBlastTriggerModel.h"

#include "duel/client/models/protocol/actions/SpecialAttackAction.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {

namespace PlayBlastTriggerModelCopy {

// One template serves all five payload types. A null pointer becomes an empty optional.
template <class Payload>
std::optional<Payload> Of(const Payload* payload) {
    return payload ? std::optional<Payload>(*payload) : std::nullopt;
}

}  // namespace PlayBlastTriggerModelCopy

PlayBlastTriggerModel::PlayBlastTriggerModel(
    const Core::Services::Duel::Models::Protocol::Actions::SpecialAttackAction& action)
    : IsPlayers(action.IsPlayers),
      Name(action.Name),
      Level(action.Level),
      CurrentPhase(action.CurrentPhase),
      MaxPhase(action.MaxPhase),
      Fireball(PlayBlastTriggerModelCopy::Of(action.Fireball())),
      Wave(PlayBlastTriggerModelCopy::Of(action.Wave())),
      Hack(PlayBlastTriggerModelCopy::Of(action.Hack())),
      Drone(PlayBlastTriggerModelCopy::Of(action.Drone())),
      DrawOfFate(PlayBlastTriggerModelCopy::Of(action.DrawOfFate())) {}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models
