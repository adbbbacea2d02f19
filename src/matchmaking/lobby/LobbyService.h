#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "duel/client/LobbyRole.h"
#include "duel/client/models/protocol/entities/DuelCustomOptions.h"
#include "duel/client/models/protocol/entities/DuelCustomOptionsAvailableValues.h"
#include "duel/client/models/protocol/entities/DuelLobbyParticipant.h"
#include "duel/client/models/protocol/entities/DuelLobbyState.h"
#include "duel/client/models/protocol/entities/DuelSpectator.h"
#include "matchmaking/LobbyService.h"
#include "platform/di/Di.h"
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Transition::Lobby {

// The one friendly lobby of the run, as observable values. Records are replaced, never changed in place, so
// every ready change reaches the subscribers of a seat as a new value.
class LobbyService : public Services::Matchmaking::LobbyService, public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewLobbyService";

    using Role = Services::Duel::LobbyRole;
    using Participant = std::shared_ptr<const Services::Duel::Models::Protocol::Entities::DuelLobbyParticipant>;
    using Options = std::shared_ptr<const Services::Duel::Models::Protocol::Entities::DuelCustomOptions>;
    using AvailableValues =
        std::shared_ptr<const Services::Duel::Models::Protocol::Entities::DuelCustomOptionsAvailableValues>;
    using Spectator = std::shared_ptr<const Services::Duel::Models::Protocol::Entities::DuelSpectator>;
    using LobbyState = Services::Duel::Models::Protocol::Entities::DuelLobbyState;

    using Inject = Platform::Deps<>;
    LobbyService() = default;

    void Initialize() override;
    void Dispose() override;

    void Set(const LobbyState& lobby, Role role) override;
    void Clear() override;
    bool IsInLobby() const override;
    void SetJoiner(Participant joiner);
    void SetCustomOptions(Options options);
    void SetReady(const std::string& profileId, bool isReady);
    void SetPlayerReady(bool isReady);
    void SetSpectators(const std::vector<Services::Duel::Models::Protocol::Entities::DuelSpectator>& spectators,
                       int maxSpectators);

    Platform::ReadOnlyReactiveProperty<std::string> Code() const { return _code->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<Options> CustomOptions() const { return _customOptions->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<Participant> Host() const { return _host->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<Participant> Joiner() const { return _joiner->AsReadOnly(); }
    const Platform::ReactiveCollection<Spectator>& Spectators() const { return *_spectators; }
    // From the hand-over's wait for its deck answer until its Set (or a Clear): the lobby messages that come
    // meanwhile are newer than the state it will store.
    void AwaitStore() { _storePending = true; }
    bool StorePending() const { return _storePending; }
    // Once a Set has stored every part of a lobby (the code goes first, the seats after).
    Platform::Observable<Platform::Unit> StoredEvent() const { return _stored->AsObservable(); }
    // A joiner's own seat is the joiner's; a spectator watches from the host's.
    Platform::Observable<ParticipantPtr> Player() const override;
    Platform::Observable<ParticipantPtr> Opponent() const override;
    const Participant& PlayerValue() const;
    const Participant& OpponentValue() const;

    Role LocalRole() const { return _role; }
    int SpectatorsCountMax() const { return _spectatorsCountMax; }
    const AvailableValues& CustomOptionsAvailableValues() const { return _availableValues; }

private:
    void RefillSpectators(const std::vector<Services::Duel::Models::Protocol::Entities::DuelSpectator>* spectators);
    Platform::ReactiveProperty<Participant>& PlayerSeat() const { return _role == Role::Joiner ? *_joiner : *_host; }
    Platform::ReactiveProperty<Participant>& OpponentSeat() const { return _role == Role::Joiner ? *_host : *_joiner; }

    Utils::Logging::Log _log{LOG};
    // Built here rather than in Initialize so that a reader resolved before the start sees an empty lobby.
    std::unique_ptr<Platform::ReactiveProperty<std::string>> _code = std::make_unique<Platform::ReactiveProperty<std::string>>();
    std::unique_ptr<Platform::ReactiveProperty<Options>> _customOptions = std::make_unique<Platform::ReactiveProperty<Options>>();
    std::unique_ptr<Platform::ReactiveProperty<Participant>> _host = std::make_unique<Platform::ReactiveProperty<Participant>>();
    std::unique_ptr<Platform::ReactiveProperty<Participant>> _joiner = std::make_unique<Platform::ReactiveProperty<Participant>>();
    std::unique_ptr<Platform::ReactiveCollection<Spectator>> _spectators = std::make_unique<Platform::ReactiveCollection<Spectator>>();
    bool _storePending = false;
    std::unique_ptr<Platform::Subject<Platform::Unit>> _stored = std::make_unique<Platform::Subject<Platform::Unit>>();
    Role _role = Role::Host;
    int _spectatorsCountMax = 0;
    AvailableValues _availableValues;
};

}  // namespace VMR::Core::Scenes::Transition::Lobby
