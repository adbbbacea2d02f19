/*
 * Drives the zoomed card overlay from the duel's state: a change of the service's card paints the
 * card, hides or restores the header, and shows or hides the view. Quitting and the end of a duel
 * do not touch the view but ask the service for no card, so closing takes the same path as
 * opening. Drags tilt the card and releasing it eases the tilt back. Showing and easing each have
 * their own cancellation source, so one can be stopped without the other.
 */
#include "duel/hud/ui/carddetails/PlayCardDetailsManager.h"

#include <algorithm>
#include <string>

#include "assets/GlobalCardExtrasService.h"
#include "assets/libraries/CardExtrasLibrary.h"
#include "cards/CardModel.h"
#include "cards/DisplayCardsService.h"
#include "duel/client/DuelStatusService.h"
#include "duel/hud/ui/carddetails/PlayCardDetailsController.h"
#include "duel/hud/ui/header/PlayHeaderController.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/ui/PlayCardDetailsService.h"
#include "platform/loop/Time.h"
#include "platform/task/CancellationToken.h"
#include "shell/localization/LocalizationService.h"
#include "ui/pointer/ClickEvent.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::CardDetails::Logic {

using Core::Utils::Extensions::CancellationTokenSourceExtensions;

PlayCardDetailsManager::PlayCardDetailsManager(Core::Services::Localization::LocalizationService& localization,
                                               Core::Services::Duel::DuelStatusService& status, Root::UI::PlayCardDetailsService& service,
                                               View::PlayCardDetailsController& view, Header::PlayHeaderController& header,
                                               Core::Services::Cards::DisplayCardsService& display,
                                               Core::Services::Addressables::GlobalCardExtrasService& extras,
                                               Core::Services::Addressables::CardExtrasLibrary& cardExtras)
    : _localization(localization), _status(status), _service(service), _view(&view), _header(&header), _display(display) {
    // The view's own services: element and rune icons, and its texts.
    view.SetServices(&extras, &cardExtras, &localization);
}

PlayCardDetailsManager::~PlayCardDetailsManager() = default;

void PlayCardDetailsManager::Initialize() {
    _disposables.Add(_service.Card().Subscribe([this](const CardPtr& card) { OnCardChanged(card); }));
    _disposables.Add(_status.End().Subscribe([this](const Core::Services::Duel::DuelStatusService::EndValue& end) {
        // The stream can also carry an empty value, which means no end and leaves the overlay
        // alone.
        if (end) _service.Show(nullptr);
    }));
    auto* view = _view.Get();
    // The service and status subscriptions above stay in place even when there is no view to
    // listen to.
    if (!view) return;
    _disposables.Add(view->QuitEvent().Subscribe([this](const Platform::Unit&) { _service.Show(nullptr); }));
    _disposables.Add(view->DragEvent().Subscribe([this](const Core::UI::DragEvent& evt) { OnDrag(evt); }));
    _disposables.Add(view->ToggleRunesEvent().Subscribe([this](const Platform::Unit&) {
        if (auto* controller = _view.Get()) controller->SetRunesOverlayVisible(!controller->AreRunesVisibles());
    }));
}

void PlayCardDetailsManager::Dispose() {
    // Subscriptions go first, so no late event can start a new show or easing after the two
    // sources are cancelled.
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_showToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_tiltToken);
}

void PlayCardDetailsManager::OnCardChanged(const CardPtr& card) {
    // A change that arrives while no duel is started is dropped, not kept for later.
    if (!_status.IsDuelStarted()) return;
    // Each change gets a new source; the token checks in ShowCardAsync let a superseded run stop
    // before it alters the header or the view.
    _showToken = CancellationTokenSourceExtensions::Renew(_showToken);
    ShowCardAsync(card, _showToken->Token()).Forget();
}

// A null card skips the painting and the texts, brings the header back and hides the view.
Platform::Task<> PlayCardDetailsManager::ShowCardAsync(CardPtr card, Platform::CancellationToken token) {
    std::string owner;
    std::string controller;
    if (card) {
        auto* view = _view.Get();
        if (!view) co_return;
        // Painted first; a failed painting still shows the rest.
        try {
            auto painting = _display.DisplayCardAsync(card->Model(), view->GetCardDisplayer(), true, token, false, false, std::nullopt, true);
            co_await std::move(painting);
        } catch (const Platform::OperationCanceledException&) {
            // A newer card or Dispose has taken over, so this run ends without touching the
            // header.
            co_return;
        } catch (const Platform::OwnerGoneException&) {
            // Passed on, because the catch-all below would otherwise swallow it and carry on for
            // an owner that is gone.
            throw;
        } catch (...) {
        }
        // Needed besides the catch above: a painting can finish, or fail in another way, after its
        // token was cancelled.
        if (token.IsCancellationRequested()) co_return;
        // Ownership and control are looked up separately, since they can differ: a card you own
        // but do not control reads "you" as owner and "opponent" as controller.
        owner = _localization.Get(std::string("card-details/") + (card->IsOwned() ? "you" : "opponent"));
        controller = _localization.Get(std::string("card-details/") + (card->IsControlled ? "you" : "opponent"));
    }
    if (auto* header = _header.Get()) header->SetVisible(card == nullptr, true);
    // Looked up again because the view may have gone while the painting was awaited.
    auto* view = _view.Get();
    if (!view) co_return;
    co_await view->ShowAsync(card, std::move(owner), std::move(controller), token);
}

void PlayCardDetailsManager::OnDrag(const Core::UI::DragEvent& evt) {
    switch (evt.Phase) {
        case Core::UI::DragPhase::Start:
            // Stops a running return to rest, which would otherwise pull the card back against the
            // drag. The tilt is kept, so the drag goes on from the present angle.
            CancellationTokenSourceExtensions::CancelAndDispose(_tiltToken);
            return;
        case Core::UI::DragPhase::Dragging: {
            const float dt = static_cast<float>(Platform::Time::DeltaTime());
            // Sideways movement turns the card about its y axis and vertical movement about x with
            // the sign reversed. With a frame time of 0.02 and a step of 100 to the side, y grows
            // by 2 degrees, up to MAX_TILT either way.
            _tilt.y = std::clamp(_tilt.y + dt * evt.Step.x, -MAX_TILT, MAX_TILT);
            _tilt.x = std::clamp(_tilt.x - dt * evt.Step.y, -MAX_TILT, MAX_TILT);
            if (auto* view = _view.Get()) view->Tilt(_tilt);
            return;
        }
        case Core::UI::DragPhase::End:
            _tiltToken = CancellationTokenSourceExtensions::Renew(_tiltToken);
            ResetTiltAsync(_tiltToken->Token()).Forget();
            return;
        default:
            return;
    }
}

Platform::Task<> PlayCardDetailsManager::ResetTiltAsync(Platform::CancellationToken token) {
    // The start is copied because the steps overwrite _tilt; reading _tilt in the formula would
    // shrink it again at each step. From 10 degrees, half progress gives 10 + (0 - 10) * 0.5 = 5.
    const Platform::Vector2 from = _tilt;
    auto progress = [this, from](float p) {
        // Written back at each step, so a drag that interrupts the easing finds the angle now on
        // screen. The step function uses this, so the token has to be cancelled through Dispose
        // before the manager goes away.
        _tilt = {from.x + (0.0f - from.x) * p, from.y + (0.0f - from.y) * p};
        if (auto* view = _view.Get()) view->Tilt(_tilt);
    };
    co_await Core::Utils::Interpolation::Async(progress, 0.0f, 1.0f, RESET_SECONDS, Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::CardDetails::Logic
