/*
 * Connects the duel's services to the bar's view, keeping the decisions here and the drawing in
 * PlayFooterController. Initialize sets up the subscriptions; from then on the private handlers
 * react to the streams, and two coroutines cover the work that has to wait, the first display and
 * the end of the turn. Both coroutines take their token from _token, and Dispose cancels it
 * together with the older sources. The manager owns its subscriptions and token sources but none
 * of the services.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Task.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class CancellationTokenSource;
class CancellationToken;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Addressables {
class AccountAssetsService;
class AddressablesService;
class GlobalCardExtrasService;
}  // namespace VMR::Core::Services::Addressables
namespace VMR::Core::Systems::Device {
class PlatformSystem;
}
namespace VMR::Core::Services::Duel {
class DuelFacade;
class DuelStatusService;
}  // namespace VMR::Core::Services::Duel
namespace VMR::Core::Services::Duel::Models::Protocol::Steps {
class InitializeStep;
}
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayInputService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayParticipantsService;
class PlayHandService;
class PlayBoardService;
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

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Footer {

class PlayFooterController;

// The player's bar: health, power and its previews, blasts, discard, the turn and the end-turn button.
// A spectator's bar shows the same values and takes no input.
class PlayFooterManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayFooterManager";
    // In seconds; used only for the additional resize update in the editor.
    static constexpr double EDITOR_RESIZE_QUIET_SECONDS = 0.1;

    using Inject = Platform::Deps<Core::Services::Addressables::AccountAssetsService, Core::Services::Addressables::AddressablesService,
                                  Core::Services::Addressables::GlobalCardExtrasService, Core::Systems::Device::PlatformSystem,
                                  Core::Services::Duel::DuelFacade, Core::Services::Duel::DuelStatusService,
                                  Root::Helpers::PlayInputService, Root::Gameplay::Services::PlayParticipantsService,
                                  Root::Gameplay::Services::PlayHandService, Root::Gameplay::Services::PlayBoardService,
                                  Root::Gameplay::Services::PlaySwapTurnService, Root::Gameplay::Services::PlayBlastService,
                                  Root::UI::PlayUiService, Root::Parameters::Skins::PlaySkinsParameters,
                                  Blasts::View::PlayBlastsLibrary, PlayFooterController>;
    // The parameters follow the order of the Inject list above. Add, remove or move a dependency
    // in both places together.
    PlayFooterManager(Core::Services::Addressables::AccountAssetsService& accountAssets,
                      Core::Services::Addressables::AddressablesService& addressables,
                      Core::Services::Addressables::GlobalCardExtrasService& cardExtras, Core::Systems::Device::PlatformSystem& platform,
                      Core::Services::Duel::DuelFacade& facade, Core::Services::Duel::DuelStatusService& status,
                      Root::Helpers::PlayInputService& input, Root::Gameplay::Services::PlayParticipantsService& participants,
                      Root::Gameplay::Services::PlayHandService& hand, Root::Gameplay::Services::PlayBoardService& board,
                      Root::Gameplay::Services::PlaySwapTurnService& swapTurn, Root::Gameplay::Services::PlayBlastService& blasts,
                      Root::UI::PlayUiService& ui, const Root::Parameters::Skins::PlaySkinsParameters& skins,
                      const Blasts::View::PlayBlastsLibrary& blastsLibrary, PlayFooterController& view);
    // Must be defined where CancellationTokenSource is complete, as the unique_ptr members cannot
    // delete a type that is only declared.
    ~PlayFooterManager() override;

    // To be called once: a second call would add every subscription again, and one click would
    // then toggle a panel twice.
    void Initialize() override;
    // Ends the subscriptions and cancels running work, including displays started by earlier Init
    // steps.
    void Dispose() override;

private:
    using Init = std::shared_ptr<const Core::Services::Duel::Models::Protocol::Steps::InitializeStep>;

    // Both arguments are taken by value so that they live in the coroutine across its awaits; the
    // caller's copies are gone by then.
    Platform::Task<> InitialDisplayAsync(Init init, Platform::CancellationToken token);
    // Started by a click on the attack widget, which only a player's bar listens to.
    Platform::Task<> EndTurnAsync();
    void OnTurn(bool isPlayersTurn);
    // Takes no argument because it reads the slots and the animation flag itself, which lets two
    // streams and InitialDisplayAsync share it.
    void OnBlastState();
    void OnBlastInput();
    void OnSlotHover();
    // Takes the hover as an argument, since unlike the hovered slot it is not read back from a
    // service.
    void OnDiscardHover(bool isHovered);
    void OnCardSelection();
    void OnPlayerState();
    void UpdateVortexPosition();
    // Used when the card selection is cleared, to take back what OnSlotHover may have previewed.
    void PreviewUnchanged();

    // The references down to _blastsLibrary are borrowed: what they point to must stay alive at
    // least until Dispose has ended the subscriptions.
    Core::Services::Addressables::AccountAssetsService& _accountAssets;
    Core::Services::Addressables::AddressablesService& _addressables;
    Core::Services::Addressables::GlobalCardExtrasService& _cardExtras;
    Core::Systems::Device::PlatformSystem& _platform;
    Core::Services::Duel::DuelFacade& _facade;
    Core::Services::Duel::DuelStatusService& _status;
    Root::Helpers::PlayInputService& _input;
    Root::Gameplay::Services::PlayParticipantsService& _participants;
    Root::Gameplay::Services::PlayHandService& _hand;
    Root::Gameplay::Services::PlayBoardService& _board;
    Root::Gameplay::Services::PlaySwapTurnService& _swapTurn;
    Root::Gameplay::Services::PlayBlastService& _blasts;
    Root::UI::PlayUiService& _ui;
    const Root::Parameters::Skins::PlaySkinsParameters& _skins;
    const Blasts::View::PlayBlastsLibrary& _blastsLibrary;
    // A handle, because the view can be destroyed before the manager. Get() is therefore called
    // and tested at each use, and again after each await.
    Platform::Handle<PlayFooterController> _view;
    Core::Utils::Logging::Log _log{LOG};
    // Also receives the turn subscription that is added later, when the duel starts, so Dispose
    // ends that one too.
    Platform::CompositeDisposable _disposables;
    // Source of the latest Init step, null until that step or the first end-turn request creates
    // it. A new Init step moves it to _oldTokens, so an end-turn request made before then is not
    // cancelled by the change.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    // Earlier initial displays keep running on their own sources until the manager goes.
    std::vector<std::unique_ptr<Platform::CancellationTokenSource>> _oldTokens;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Footer
