/*
 * Turns a click on the hack blast into the phase 1 request. Clicks are listened to only after the
 * duel's initial data shows that the player owns a hack. An accepted click runs from OnClick into
 * a coroutine that sends the request, then either marks the input as ongoing or brings the blasts
 * back.
 */
#include "duel/blasts/hack/logic/PlayHackInputManager.h"

#include "duel/client/DuelFacade.h"
#include "duel/client/DuelRole.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/entities/DuelParticipant.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "duel/scene/services/PlayBlastInput.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/ui/PlayUiService.h"
#include "shell/localization/LocalizationService.h"
#include "utils/extensions/BooleanExtensions.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Hack::Logic {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
using DTO::TcgCommon::SpecialAttack;
}  // namespace

PlayHackInputManager::PlayHackInputManager(Core::Services::Localization::LocalizationService& localization,
                                           Core::Services::Duel::DuelStatusService& status, Root::Gameplay::Services::PlayHandService& hand,
                                           Root::Gameplay::Services::PlayBlastService& blast, Core::Services::Duel::DuelFacade& facade,
                                           Root::UI::PlayUiService& ui)
    : _localization(localization), _status(status), _hand(hand), _blast(blast), _facade(facade), _ui(ui) {}

PlayHackInputManager::~PlayHackInputManager() = default;

void PlayHackInputManager::Initialize() {
    if (_status.Role() == Core::Services::Duel::DuelRole::Spectator) return;
    _disposables.Add(_status.Init().Subscribe([this](const Core::Services::Duel::DuelStatusService::InitValue& init) {
        // Initial data may arrive more than once. The flag keeps a second arrival from adding
        // another click handler, which would send the request twice per click. Data without a hack
        // leaves the flag false, so later data can still subscribe.
        if (_isSubscribed || !init || !init->Player || !init->Player->SpecialAttacks) return;
        bool owned = false;
        for (const auto& entry : *init->Player->SpecialAttacks) owned = owned || entry.Name == SpecialAttack::SA_HACK;
        if (!owned) return;
        _isSubscribed = true;
        _disposables.Add(_blast.ClickEvent().Subscribe([this](const Input& input) {
            if (input && input->Name == SpecialAttack::SA_HACK) OnClick(input);
        }));
    }));
}

void PlayHackInputManager::Dispose() {
    // Subscriptions end before the token is cancelled, so no click can start a new request in
    // between.
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

void PlayHackInputManager::OnClick(const Input& input) {
    // This check stands before the token is renewed, so a click refused for an empty hand doesn't
    // touch a request already under way.
    if (_hand.OpponentHandSize().Value() < 1) {
        _ui.Toast(_localization.Get("play/toast/empty-opponent-hand"));
        return;
    }
    _token = CancellationTokenSourceExtensions::Renew(_token);
    // Nothing awaits this task, so the coroutine has to deal with the result itself.
    HackPhase1Async(input, _token->Token()).Forget();
}

// The input is taken by value: the coroutine outlives the click callback, whose reference may be
// gone by the time the answer arrives.
Platform::Task<> PlayHackInputManager::HackPhase1Async(Input input, Platform::CancellationToken token) {
    auto sending = _facade.BlastHackPhase1Async(input->Level, token);
    const bool ok = co_await sending;
    _log.Report("Hack result : " + Core::Utils::Extensions::BooleanExtensions::AsStatus(ok), ok);
    // Ongoing until the revealed hand's pick ends.
    if (ok)
        _blast.SetInputOngoing(input);
    else
        _ui.SetBlastsVisible(true);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Hack::Logic
