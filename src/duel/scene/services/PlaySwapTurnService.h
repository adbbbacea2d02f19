#pragma once

#include <memory>
#include <string_view>

#include "duel/scene/models/PlaySwapTurnModel.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Duel {
class DuelStatusService;
}

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {

// The current turn and the two flags the HUD and the hand follow. The initialise step seeds the flags
// until the first turn swap; from then on only turn swaps change them.
class PlaySwapTurnService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlaySwapTurnService";

    using Turn = std::shared_ptr<const Models::PlaySwapTurnModel>;

    using Inject = Platform::Deps<Core::Services::Duel::DuelStatusService>;
    explicit PlaySwapTurnService(Core::Services::Duel::DuelStatusService& status);
    ~PlaySwapTurnService() override;

    void Initialize() override;
    void Dispose() override;

    Platform::ReadOnlyReactiveProperty<Turn> SwapTurn() const { return _swapTurn->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<bool> IsPlayersTurn() const { return _isPlayersTurn->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<bool> IsPlayerAllowedToPlay() const {
        return _isPlayerAllowedToPlay->AsReadOnly();
    }

    // Flags first, the turn last, so that an observer of the turn reads both flags already updated. The
    // flags publish only when they change; every turn publishes.
    void Set(Turn swapTurn);

private:
    Core::Services::Duel::DuelStatusService& _status;
    Core::Utils::Logging::Log _log{LOG};
    std::unique_ptr<Platform::ReactiveProperty<Turn>> _swapTurn;
    std::unique_ptr<Platform::ReactiveProperty<bool>> _isPlayersTurn;
    std::unique_ptr<Platform::ReactiveProperty<bool>> _isPlayerAllowedToPlay;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
