/*
 * Declares the presenter that keeps the opponent's bar in step with the duel. Its dependencies
 * arrive through the constructor, but nothing is observed until Initialize; Dispose undoes that
 * and must run before the object goes away, since the subscriptions call back into it. Data flows
 * from the services to the view, apart from the two button clicks, which go the other way and open
 * panels through the UI service.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
// Forward declared only, which is why the destructor is defined in the source file.
class CancellationTokenSource;
class CancellationToken;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Addressables {
class AccountAssetsService;
class AddressablesService;
}  // namespace VMR::Core::Services::Addressables
namespace VMR::Core::Services::Duel {
class DuelStatusService;
}
namespace VMR::Core::Services::Duel::Models::Protocol::Steps {
class InitializeStep;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayParticipantsService;
class PlayHandService;
class PlaySwapTurnService;
class PlayBlastService;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
namespace VMR::Core::Scenes::Main::Play::Root::UI {
class PlayUiService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Skins {
class PlaySkinsParameters;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View {
class PlayBlastsLibrary;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Header {

class PlayHeaderController;

// The opponent's bar: health, power, blasts, name, hand size and the turn, for players and spectators
// alike; it makes room while the player aims a gravitational wave.
class PlayHeaderManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayHeaderManager";

    using Inject = Platform::Deps<Core::Services::Addressables::AccountAssetsService, Core::Services::Addressables::AddressablesService,
                                  Core::Services::Duel::DuelStatusService, Root::Gameplay::Services::PlayParticipantsService,
                                  Root::Gameplay::Services::PlaySwapTurnService, Root::UI::PlayUiService,
                                  Root::Gameplay::Services::PlayHandService, Root::Gameplay::Services::PlayBlastService,
                                  Blasts::View::PlayBlastsLibrary, Root::Parameters::Skins::PlaySkinsParameters, PlayHeaderController>;
    // Stores its arguments and does nothing else. The parameters follow the order of the Inject
    // list, so a new dependency has to be added at the same place in both.
    PlayHeaderManager(Core::Services::Addressables::AccountAssetsService& accountAssets,
                      Core::Services::Addressables::AddressablesService& addressables, Core::Services::Duel::DuelStatusService& status,
                      Root::Gameplay::Services::PlayParticipantsService& participants,
                      Root::Gameplay::Services::PlaySwapTurnService& swapTurn, Root::UI::PlayUiService& ui,
                      Root::Gameplay::Services::PlayHandService& hand, Root::Gameplay::Services::PlayBlastService& blasts,
                      const Blasts::View::PlayBlastsLibrary& blastsLibrary, const Root::Parameters::Skins::PlaySkinsParameters& skins,
                      PlayHeaderController& view);
    ~PlayHeaderManager() override;

    void Initialize() override;
    // Stops event handling first, then cancels the current and the set-aside token sources.
    void Dispose() override;

private:
    using Init = std::shared_ptr<const Core::Services::Duel::Models::Protocol::Steps::InitializeStep>;

    // Takes the init step by value: the shared pointer keeps it alive while the coroutine is
    // suspended, even if the status service moves on to another one.
    Platform::Task<> InitialDisplayAsync(Init init, Platform::CancellationToken token);
    // The three handlers below take no argument and read the latest value from their service
    // instead.
    void OnOpponentState();
    void OnBlastState();
    void OnBlastInput();

    // The services are held by reference and not owned, so they must outlive this object.
    Core::Services::Addressables::AccountAssetsService& _accountAssets;
    Core::Services::Addressables::AddressablesService& _addressables;
    Core::Services::Duel::DuelStatusService& _status;
    Root::Gameplay::Services::PlayParticipantsService& _participants;
    Root::Gameplay::Services::PlaySwapTurnService& _swapTurn;
    Root::UI::PlayUiService& _ui;
    Root::Gameplay::Services::PlayHandService& _hand;
    Root::Gameplay::Services::PlayBlastService& _blasts;
    const Blasts::View::PlayBlastsLibrary& _blastsLibrary;
    const Root::Parameters::Skins::PlaySkinsParameters& _skins;
    // A handle rather than a reference, because the view can be destroyed earlier. Get is called
    // and tested before use.
    Platform::Handle<PlayHeaderController> _view;
    Platform::CompositeDisposable _disposables;
    // Null until the first init step with an opponent, then replaced at each further one.
    std::unique_ptr<Platform::CancellationTokenSource> _lifetimeToken;
    // Sources of earlier init steps, kept alive for displays that may still hold their tokens. The
    // list grows by one with each repeated init and is cancelled in Dispose.
    std::vector<std::unique_ptr<Platform::CancellationTokenSource>> _oldTokens;
    // True only while the bar is hidden for a gravitational wave, not when it is hidden before the
    // start or after the end.
    bool _isHeaderHidden = false;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Header
