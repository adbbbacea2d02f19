#pragma once

#include <memory>

#include "contracts/game/GameEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/TaggedPayload.h"
#include "duel/client/models/protocol/steps/EndStep.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "duel/client/models/protocol/steps/MulliganStep.h"
#include "duel/client/models/protocol/steps/ResultStep.h"
#include "duel/client/models/protocol/steps/StartStep.h"

namespace VMR::Core::Services::Duel::Models::Protocol {

// One duel step: its type tag and exactly one payload, whose source the envelope carries.
// A payload is never absent: constructors take one that exists.
class DuelStep {
public:
    explicit DuelStep(std::shared_ptr<const Steps::InitializeStep> payload);
    explicit DuelStep(std::shared_ptr<const Steps::MulliganStep> payload);
    explicit DuelStep(std::shared_ptr<const Steps::StartStep> payload);
    explicit DuelStep(std::shared_ptr<const Steps::EndStep> payload);
    explicit DuelStep(std::shared_ptr<const Steps::ResultStep> payload);

    // The slot of the type; none for every other slot.
    std::shared_ptr<const Steps::InitializeStep> Initialize() const { return _payload.Get<Steps::InitializeStep>(); }
    std::shared_ptr<const Steps::MulliganStep> Mulligan() const { return _payload.Get<Steps::MulliganStep>(); }
    std::shared_ptr<const Steps::StartStep> Start() const { return _payload.Get<Steps::StartStep>(); }
    std::shared_ptr<const Steps::EndStep> End() const { return _payload.Get<Steps::EndStep>(); }
    std::shared_ptr<const Steps::ResultStep> Result() const { return _payload.Get<Steps::ResultStep>(); }

    const MessageSource Source;
    const DTO::TcgGame::StepTypes Type;

private:
    TaggedPayload<Steps::InitializeStep, Steps::MulliganStep, Steps::StartStep, Steps::EndStep, Steps::ResultStep> _payload;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol
