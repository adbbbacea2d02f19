/*
 * Converts the server's record of one side into an immutable participant. Absent texts become "",
 * an absent rank becomes null, and the two lists pass through local helpers that turn an empty
 * list into an absent one. Missing emotes pass silently, whereas missing blasts are logged as an
 * error, yet construction goes on in both cases.
 */
#include "duel/client/models/protocol/entities/DuelParticipant.h"

#include "utils/logging/Log.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Entities {

namespace {

// A present result therefore holds at least one emote id, and callers need only test for presence.
std::optional<std::vector<std::string>> EmotesOf(const DTO::TcgGame::FInitializeStepPlayer& record) {
    if (!record.EmoteIds || record.EmoteIds->empty()) return std::nullopt;
    return *record.EmoteIds;
}

std::optional<std::vector<DuelSpecialAttack>> BlastsOf(const DTO::TcgGame::FInitializeStepPlayer& record) {
    // An empty list is logged and dropped just like an absent one. The username falls back to ""
    // so that the message can be built without a name.
    if (!record.SpecialAttackLevels || record.SpecialAttackLevels->empty()) {
        Utils::Logging::Log::Error("Received a null SpecialAttack list for player " + record.Username.value_or(""),
                                   DuelParticipant::LOG);
        return std::nullopt;
    }
    std::vector<DuelSpecialAttack> blasts;
    blasts.reserve(record.SpecialAttackLevels->size());
    // Each level record goes through the record constructor of DuelSpecialAttack, in the server's
    // order.
    for (const auto& level : *record.SpecialAttackLevels) blasts.emplace_back(level);
    return blasts;
}

}  // namespace

// Several members differ in name from their record field: Chain fills MaxChain, HandSize fills
// InitialHandSize, and SpecialAttackBarId fills BlastBarId.
DuelParticipant::DuelParticipant(const DTO::TcgGame::FInitializeStepPlayer& record)
    : ProfileId(record.ProfileId.value_or("")),
      Username(record.Username.value_or("")),
      Level(record.Level),
      Rank(record.Rank ? std::make_shared<const DuelRank>(*record.Rank) : nullptr),
      AvatarFrameId(record.AvatarFrameId.value_or("")),
      AvatarId(record.AvatarId.value_or("")),
      CardBackId(record.CardBack.value_or("")),
      EmoteIds(EmotesOf(record)),
      AttackId(record.AttackAnimationId.value_or("")),
      BlastBarId(record.SpecialAttackBarId.value_or("")),
      DiscardCost(record.DiscardCost),
      DiscardCostUnit(record.DiscardCostUnit),
      DiscardGain(record.DiscardGain),
      DiscardGainUnit(record.DiscardGainUnit),
      DeckPowerSum(record.DeckPowerSum),
      InitialHandSize(record.HandSize),
      HealthPoints(record.HealthPoints),
      MaximumHealthPoints(record.MaximumHealthPoints),
      MaxChain(record.Chain),
      PlayablePower(record.PlayablePower),
      MaximumPlayablePower(record.MaximumPlayablePower),
      SpecialAttacks(BlastsOf(record)) {}

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Entities
