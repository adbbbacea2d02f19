/*
 * Loads the attack record from JSON, all or nothing. Each read names a field and writes the member
 * of the same name, while the reader remembers a failure that is acted on once at the end. The
 * caller gets either a full record or no value.
 */
#include "duel/scene/parameters/PlayAttackParameters.h"

#include "duel/scene/parameters/ParametersReader.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

std::optional<PlayAttackParameters> PlayAttackParameters::Load(const std::string& path) {
    auto reader = ParametersReader::Open(path, LOG);
    if (!reader) return std::nullopt;
    PlayAttackParameters record;
    // The order of the reads decides which field is logged: if AttackFill and DamageDelay are both
    // missing, AttackFill is named because it is read first.
    reader->Color("AttackEnabledColor", record.AttackEnabledColor);
    reader->Color("AttackDisabledColor", record.AttackDisabledColor);
    reader->Float("AttackDelayAfterRotation", record.AttackDelayAfterRotation);
    reader->Float("AttackDelayAfterTranslation", record.AttackDelayAfterTranslation);
    reader->Float("AttackFill", record.AttackFill);
    reader->Float("AttackDuration", record.AttackDuration);
    reader->Vector2("AttackShakeDirection", record.AttackShakeDirection);
    reader->Float("AttackShakeDuration", record.AttackShakeDuration);
    reader->Float("AttackShakeMagnitude", record.AttackShakeMagnitude);
    reader->Curve("AttackEasing", record.AttackEasing);
    reader->Float("EdgeHitDuration", record.EdgeHitDuration);
    reader->Curve("EdgeHitEasing", record.EdgeHitEasing);
    reader->Float("DamageStartY", record.DamageStartY);
    reader->Float("DamageEndY", record.DamageEndY);
    reader->Float("DamageDelay", record.DamageDelay);
    reader->Float("DamageDuration", record.DamageDuration);
    reader->Curve("DamageMoveEasing", record.DamageMoveEasing);
    reader->Curve("DamageAlphaEasing", record.DamageAlphaEasing);
    // Without this test a failed load would return a record whose unread floats are still 0.
    if (!reader->Ok()) return std::nullopt;
    return record;
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
