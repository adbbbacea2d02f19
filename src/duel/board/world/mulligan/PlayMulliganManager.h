/*
 * Declares the manager that carries a duel from its init step to its start step. Initialize makes
 * the subscriptions, and from then on the work happens in callbacks and in the two coroutines they
 * launch without awaiting. The token sources and the flags below are what keeps these overlapping
 * runs apart. Its collaborators are held by reference and not owned, so they have to outlive it.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Duel {
class DuelStatusService;
class DuelBootstrapService;
class DuelFacade;
}  // namespace VMR::Core::Services::Duel
namespace VMR::Core::Services::Duel::Models::Protocol::Steps {
class MulliganStep;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View {
class PlayBlastsLibrary;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::CardSelection {
class PlayCardSelectionService;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Mulligan {

class PlayMulliganController;

// The client's side of the opening hand's replacement: fills and shows the banner, opens the card
// selection on the server's window, sends every change of the marks and the final validation, and
// closes everything at the duel's start. The server decides the rules and the replacement cards.
class PlayMulliganManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayMulliganManager";
    // Feeds both the number in the hint text and the selection's count, which keeps the two in
    // agreement.
    static constexpr int32_t MAX_DISCARDS = 2;
    // The wait before the banner and the selection appear, in the unit Platform::Delay takes; the
    // shorter value below replaces it on a reconnection.
    static constexpr float SHOW_DELAY = 3.0f;
    static constexpr float RECONNECTION_SHOW_DELAY = 0.5f;
    static constexpr float SELECTION_SHIFT_Y = -160.0f;
    using Selection = std::optional<std::vector<std::string>>;

    using Inject = Platform::Deps<Services::Audio::AudioService, Services::Localization::LocalizationService, Services::Duel::DuelStatusService,
                                  Services::Duel::DuelBootstrapService, Services::Duel::DuelFacade, UI::Blasts::View::PlayBlastsLibrary,
                                  Play::Branches::Helpers::CardSelection::PlayCardSelectionService, PlayMulliganController>;
    // Only stores the references; nothing is shown or subscribed before Initialize.
    PlayMulliganManager(Services::Audio::AudioService& audio, Services::Localization::LocalizationService& localization,
                        Services::Duel::DuelStatusService& status, Services::Duel::DuelBootstrapService& bootstrap,
                        Services::Duel::DuelFacade& facade, UI::Blasts::View::PlayBlastsLibrary& blastsLibrary,
                        Play::Branches::Helpers::CardSelection::PlayCardSelectionService& cardSelection, PlayMulliganController& view);
    ~PlayMulliganManager() override;

    // Can end with the manager already finished, when the start step is known at the time of the
    // call.
    void Initialize() override;
    // Ends the subscriptions and both tokens. Calling it after OnStart is expected, as OnStart
    // leaves a live view token for the hide.
    void Dispose() override;

private:
    // Sends an update for a change of the marks, except for the change made by a revert.
    void OnCardsSelection(const Selection& selection);
    // Runs on the first start step and drops the subscriptions, including the one it was called
    // from.
    void OnStart();
    // Holds one full run: delay, selection, validation. Cancelling the token stops it at the next
    // check without a validation being sent.
    Platform::Task<> MulliganAsync(std::shared_ptr<const Services::Duel::Models::Protocol::Steps::MulliganStep> step,
                                   Platform::CancellationToken token);
    // isValidation is false for a change of marks and true for the final choice; a nullopt
    // finalState means no card is marked.
    Platform::Task<> UpdateAsync(Selection finalState, bool isValidation, Platform::CancellationToken token);

    Services::Audio::AudioService& _audio;
    Services::Localization::LocalizationService& _localization;
    Services::Duel::DuelStatusService& _status;
    Services::Duel::DuelBootstrapService& _bootstrap;
    Services::Duel::DuelFacade& _facade;
    UI::Blasts::View::PlayBlastsLibrary& _blastsLibrary;
    Play::Branches::Helpers::CardSelection::PlayCardSelectionService& _cardSelection;
    PlayMulliganController& _view;

    Core::Utils::Logging::Log _log{LOG};
    Platform::CompositeDisposable _disposables;
    // Null until the first mulligan or start step; OnStart hands its renewed token to the hide.
    std::unique_ptr<Platform::CancellationTokenSource> _viewToken;
    // Null until the first change of marks, and null again once the duel has started.
    std::unique_ptr<Platform::CancellationTokenSource> _netToken;
    // The preselection at first, then the marks of the last accepted request; used by the revert
    // and by the hide.
    Selection _discardeds;
    // True from Initialize until OnStart, so that Initialize can tell that the start came while it
    // was still subscribing.
    bool _isSubscribed = false;
    // Turns true on the first selection value, which is skipped; later values count as the
    // player's changes.
    bool _isSelectionReplayed = false;
    // Set while the marks go back to the last accepted ones after a refusal: that revert is not sent.
    bool _isReverting = false;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Mulligan
