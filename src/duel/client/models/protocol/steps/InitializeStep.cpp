/*
 * Turns the server's record of a new duel into the step's constant fields. Plain values are taken
 * over as they are, while each optional nested record goes through one helper that builds its
 * model or gives null.
 */
#include "duel/client/models/protocol/steps/InitializeStep.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Steps {

namespace {

// Model is named by the caller and Record is deduced from the argument, hence their order.
template <class Model, class Record>
std::shared_ptr<const Model> Built(const std::optional<Record>& record) {
    return record ? std::make_shared<const Model>(*record) : nullptr;
}

}  // namespace

// An absent nested record becomes a null pointer, so readers must test Player, Opponent and the
// others before use.
InitializeStep::InitializeStep(const DTO::TcgGame::FInitializeStep& record, MessageSource source)
    : Source(source),
      DuelUuid(record.DuelUuid.value_or("")),
      Player(Built<Entities::DuelParticipant>(record.Player)),
      Opponent(Built<Entities::DuelParticipant>(record.Opponent)),
      DuelMode(record.DuelMode),
      DuelType(record.DuelType),
      CustomOptions(Built<Entities::DuelCustomOptions>(record.CustomOptions)),
      YouStart(record.YouStart),
      PlayerAllowedToPlay(record.PlayerAllowedToPlay),
      TurnToAllowSurrender(record.TurnToAllowSurrender),
      PlayerCanAuto(record.PlayerCanAuto),
      PlayerCanSpeedUpAnimation(record.PlayerCanSpeedUpAnimation),
      MaximumHandSize(record.HandMaxSize),
      TimeLine(Built<Entities::DuelTimeline>(record.TimeLine)),
      PveStage(Built<Entities::DuelPveStage>(record.PveStage)) {}

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Steps
