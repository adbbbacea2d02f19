#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "contracts/common/CommonEnums.h"
#include "duel/scene/models/PlayParticipantStateModel.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Duel {
class DuelStatusService;
}

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {

// Both sides' state, seeded from the duel's initialise step and then written by the action applier only.
// Records are compared by identity: every set publishes, since it always stores a new record.
class PlayParticipantsService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayParticipantsService";

    using State = std::shared_ptr<const Models::PlayParticipantStateModel>;
    using DiscardUnit = DTO::TcgCommon::DuelDiscardRessource;

    using Inject = Platform::Deps<Core::Services::Duel::DuelStatusService>;
    explicit PlayParticipantsService(Core::Services::Duel::DuelStatusService& status);
    ~PlayParticipantsService() override;

    void Initialize() override;
    void Dispose() override;

    Platform::ReadOnlyReactiveProperty<State> PlayerState() const { return _playerState->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<State> OpponentState() const { return _opponentState->AsReadOnly(); }
    // (current charges, maximum charges) of the player.
    Platform::Observable<std::pair<int32_t, int32_t>> LootChargesUpdate() const {
        return _lootChargesUpdate->AsObservable();
    }

    // Each copies the side's current record; a side without one yet is logged and left as it is.
    void SetHealth(bool isPlayer, int32_t health, bool isAttack, int32_t oldHealth);
    void SetPlayablePower(bool isPlayer, int32_t power, int32_t oldPlayablePower);
    void SetDiscard(bool isPlayer, bool canDiscard, int32_t discardCost, DiscardUnit discardCostUnit,
                    int32_t discardGain, DiscardUnit discardGainUnit);
    void SetDamagePreview(bool isPlayer, int32_t damagePreview);
    void SetDestroyedTotemCount(bool isPlayer, int32_t destroyedTotemCount);

    void UpdateLootCharges(int32_t current, int32_t max);

private:
    template <class Change>
    void Update(bool isPlayer, std::string_view what, Change&& change);

    Core::Services::Duel::DuelStatusService& _status;
    Core::Utils::Logging::Log _log{LOG};
    std::unique_ptr<Platform::ReactiveProperty<State>> _playerState;
    std::unique_ptr<Platform::ReactiveProperty<State>> _opponentState;
    std::unique_ptr<Platform::Subject<std::pair<int32_t, int32_t>>> _lootChargesUpdate;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
