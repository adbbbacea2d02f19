/*
 * Defines the step constructors, each of which pairs one payload type with its StepTypes tag and
 * copies the source from the payload.
 */
#include "duel/client/models/protocol/DuelStep.h"

namespace VMR::Core::Services::Duel::Models::Protocol {

using DTO::TcgGame::StepTypes;

// Source is declared before _payload in the class, so the payload is still intact when its source
// is read; swapping those declarations would dereference an emptied pointer.
DuelStep::DuelStep(std::shared_ptr<const Steps::InitializeStep> payload)
    : Source(payload->Source), Type(StepTypes::INIT), _payload(std::move(payload)) {}
DuelStep::DuelStep(std::shared_ptr<const Steps::MulliganStep> payload)
    : Source(payload->Source), Type(StepTypes::MULLIGAN), _payload(std::move(payload)) {}
DuelStep::DuelStep(std::shared_ptr<const Steps::StartStep> payload)
    : Source(payload->Source), Type(StepTypes::START), _payload(std::move(payload)) {}
DuelStep::DuelStep(std::shared_ptr<const Steps::EndStep> payload)
    : Source(payload->Source), Type(StepTypes::END), _payload(std::move(payload)) {}
DuelStep::DuelStep(std::shared_ptr<const Steps::ResultStep> payload)
    : Source(payload->Source), Type(StepTypes::RESULT), _payload(std::move(payload)) {}

}  // namespace VMR::Core::Services::Duel::Models::Protocol
