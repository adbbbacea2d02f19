#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "account/IGameResumption.h"
#include "cards/IDuelStatus.h"
#include "duel/client/DuelParameters.h"
#include "duel/client/DuelRole.h"
#include "duel/client/models/protocol/DuelStep.h"
#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Duel {

// Where the current duel stands: the five steps the server sends, each an observable value compared by
// identity, and the local user's role. The end step is published after the editor-set delay unless its
// win type is one of the undelayed ones.
class DuelStatusService : public Platform::IInitializable, public Platform::IDisposable, public IDuelStatus,
                          public Reconnection::IDuelReset {
public:
    static constexpr std::string_view LOG = "DuelStatusService";

    using InitValue = std::shared_ptr<const Models::Protocol::Steps::InitializeStep>;
    using MulliganValue = std::shared_ptr<const Models::Protocol::Steps::MulliganStep>;
    using StartValue = std::shared_ptr<const Models::Protocol::Steps::StartStep>;
    using EndValue = std::shared_ptr<const Models::Protocol::Steps::EndStep>;
    using ResultValue = std::shared_ptr<const Models::Protocol::Steps::ResultStep>;

    using Inject = Platform::Deps<DuelParameters>;
    explicit DuelStatusService(const DuelParameters& parameters);
    ~DuelStatusService() override;

    void Initialize() override;
    void Dispose() override;

    Platform::ReadOnlyReactiveProperty<InitValue> Init() const { return _init->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<MulliganValue> Mulligan() const { return _mulligan->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<StartValue> Start() const { return _start->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<EndValue> End() const { return _end->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<ResultValue> Result() const { return _result->AsReadOnly(); }

    bool IsDuelInitialized() const override { return _init->Value() != nullptr; }
    bool IsDuelStarted() const override { return _start->Value() != nullptr; }
    bool IsDuelEnded() const { return _end->Value() != nullptr; }
    std::optional<HeldDuel> CurrentDuel() const override;
    // The end delay included: until the end step is published the duel still counts as ongoing.
    bool IsDuelOngoing() const { return IsDuelInitialized() && !IsDuelEnded(); }
    // The held initialise step's duel type; without one, Unknown and an error line.
    DTO::TcgCommon::DuelType Type() const;

    DuelRole Role() const { return _role; }
    void SetRole(DuelRole role) { _role = role; }

    // The caller starts it without waiting: a delayed end step must not hold up the steps behind it.
    // Cancelling the token drops a pending end step.
    Platform::Task<> SetStepAsync(std::shared_ptr<const Models::Protocol::DuelStep> step,
                                  Platform::CancellationToken token);
    // Role first, then the five values in step order. A pending end delay is stopped by the caller's token.
    void Clear() override;

private:
    bool IsDelayed(DTO::TcgCommon::DuelWinType winType) const;

    const DuelParameters& _parameters;
    Utils::Logging::Log _log{LOG};
    DuelRole _role = DuelRole::Player;
    std::unique_ptr<Platform::ReactiveProperty<InitValue>> _init;
    std::unique_ptr<Platform::ReactiveProperty<MulliganValue>> _mulligan;
    std::unique_ptr<Platform::ReactiveProperty<StartValue>> _start;
    std::unique_ptr<Platform::ReactiveProperty<EndValue>> _end;
    std::unique_ptr<Platform::ReactiveProperty<ResultValue>> _result;
};

}  // namespace VMR::Core::Services::Duel
