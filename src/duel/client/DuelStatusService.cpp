/*
 * Holds the latest step of each kind for the current duel and publishes it to observers.
 * SetStepAsync routes an incoming step by its type to one of five reactive properties, waiting
 * first for some end steps, and the queries derive their answers from whichever properties are not
 * null. Clear sets them back to null for the next duel, and Dispose closes them for good.
 */
#include "duel/client/DuelStatusService.h"

#include <algorithm>
#include <sstream>

#include "utils/NumberText.h"
#include "utils/json/Json.h"

namespace VMR::Core::Services::Duel {

namespace {


}  // namespace

// The parameters are kept by reference, so they must outlive this service.
DuelStatusService::DuelStatusService(const DuelParameters& parameters)
    : _parameters(parameters),
      // Made here as well, so that readers before the container's start see none rather than nothing.
      _init(std::make_unique<Platform::ReactiveProperty<InitValue>>()),
      _mulligan(std::make_unique<Platform::ReactiveProperty<MulliganValue>>()),
      _start(std::make_unique<Platform::ReactiveProperty<StartValue>>()),
      _end(std::make_unique<Platform::ReactiveProperty<EndValue>>()),
      _result(std::make_unique<Platform::ReactiveProperty<ResultValue>>()) {}

DuelStatusService::~DuelStatusService() = default;

// Nothing is left to do at container start, since the constructor has already made the properties.
void DuelStatusService::Initialize() {}

void DuelStatusService::Dispose() {
    _init->Dispose();
    _mulligan->Dispose();
    _start->Dispose();
    _end->Dispose();
    _result->Dispose();
}

// Without an initialise step this returns nullopt quietly, whereas Type() logs an error. A duel
// that has ended is still reported until Clear() runs.
std::optional<IDuelStatus::HeldDuel> DuelStatusService::CurrentDuel() const {
    const auto& init = _init->Value();
    if (!init) return std::nullopt;
    return HeldDuel{init->DuelUuid, init->DuelType};
}

DTO::TcgCommon::DuelType DuelStatusService::Type() const {
    const auto& init = _init->Value();
    if (!init) {
        _log.Error("Duel type read while no duel is initialized!");
        return DTO::TcgCommon::DuelType::Unknown;
    }
    return init->DuelType;
}

// The list names the exceptions, so an empty list delays every win type.
bool DuelStatusService::IsDelayed(DTO::TcgCommon::DuelWinType winType) const {
    const auto& notDelayeds = _parameters.NotDelayeds;
    return std::find(notDelayeds.begin(), notDelayeds.end(), winType) == notDelayeds.end();
}

// Each case publishes its payload and returns. A missing payload breaks out of the switch instead
// and, like an unhandled type, ends at the error line at the bottom, leaving the held values
// untouched.
Platform::Task<> DuelStatusService::SetStepAsync(std::shared_ptr<const Models::Protocol::DuelStep> step,
                                                 Platform::CancellationToken token) {
    using DTO::TcgGame::StepTypes;
    if (!step) {
        _log.Error("Cannot set a null step!");
        co_return;
    }
    switch (step->Type) {
        case StepTypes::INIT:
            if (auto init = step->Initialize()) {
                // Passed without a move, unlike the other steps, because the log line below still
                // reads the uuid from it.
                _init->SetValue(init);
                _log.Info("Duel init received, UUID is : " + init->DuelUuid);
                co_return;
            }
            break;
        case StepTypes::MULLIGAN:
            if (auto mulligan = step->Mulligan()) {
                _mulligan->SetValue(std::move(mulligan));
                co_return;
            }
            break;
        case StepTypes::START:
            if (auto start = step->Start()) {
                _start->SetValue(std::move(start));
                co_return;
            }
            break;
        case StepTypes::RESULT:
            if (auto result = step->Result()) {
                _result->SetValue(std::move(result));
                co_return;
            }
            break;
        case StepTypes::END:
            if (auto end = step->End()) {
                if (IsDelayed(end->WinType)) {
                    _log.Info("End will be delayed for " + Utils::SecondsText(_parameters.EndDelay) + " seconds!");
                    // The local pointer keeps the end step alive during the wait. With an EndDelay
                    // of 2.5, IsDuelOngoing() stays true for another 2.5 seconds. Clear() does not
                    // reach this wait, so the token must be cancelled too, or the old end would be
                    // published into the cleared status.
                    co_await Platform::Delay(_parameters.EndDelay, false, token);
                }
                _end->SetValue(std::move(end));
                co_return;
            }
            break;
        default:
            break;
    }
    _log.Error("Unknown step type " + Utils::Json::NameOrNumber(step->Type) + " or corresponding payload is null!");
}

// Null is what the queries read as no step, so observers of these properties must accept it.
void DuelStatusService::Clear() {
    _role = DuelRole::Player;
    _init->SetValue(nullptr);
    _mulligan->SetValue(nullptr);
    _start->SetValue(nullptr);
    _end->SetValue(nullptr);
    _result->SetValue(nullptr);
}

}  // namespace VMR::Core::Services::Duel
