/*
 * Plays a card reveal as one cancellable coroutine. Initialize listens for skips, takes the card
 * and token from the service and starts the sequence without awaiting it. The sequence paints the
 * card, drives the timed stages through the scene's views and finally raises the service's end
 * flag. A skip only raises that same flag; the sequence itself is stopped by Dispose, which
 * cancels the source whose token is checked after each wait.
 */
#include "inventory/awakening/AwakeningAnimationManager.h"

#include <exception>
#include <functional>
#include <string>

#include "cards/CardModel.h"
#include "cards/DisplayCardsService.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "inventory/awakening/AwakeningAnimationController.h"
#include "inventory/awakening/AwakeningAnimationService.h"
#include "inventory/awakening/CardRevealController.h"
#include "inventory/awakening/GemsController.h"
#include "platform/task/Awaiters.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::AwakeningAnimations {

using namespace Platform;
using DTO::TcgCommon::CardGrade;
using Utils::Easing;
using Utils::Interpolation;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace {

// A sequence ended by a skip or by the scene's removal is a normal end; other failures go to the log.
Task<> AwakeningRunQuietly(Task<> run) {
    // Failures are handled here because the caller forgets the returned task, so nobody awaits it
    // to receive an exception.
    try {
        co_await run;
    } catch (const OperationCanceledException&) {
    } catch (const std::exception& error) {
        Utils::Logging::Log::Error(std::string("The awakening reveal failed: ") + error.what(), AwakeningAnimationManager::LOG);
    }
}

}  // namespace

// The views are kept as handles and looked up at each use, since they can go away with the scene.
// The two services are plain references and have to outlive the manager.
AwakeningAnimationManager::AwakeningAnimationManager(AwakeningAnimationService& service, AwakeningAnimationController& controller,
                                                     CardRevealController& reveal, GemsController& gems,
                                                     Services::Cards::NewCardUIDisplayer& displayer,
                                                     Services::Cards::DisplayCardsService& display)
    : _service(service), _controller(&controller), _reveal(&reveal), _gems(&gems), _displayer(&displayer), _display(display) {}

AwakeningAnimationManager::~AwakeningAnimationManager() { Dispose(); }

// The result stays within 1 to 5, the number of gems the scene builds. It sets both how many gems
// take part and how long their flight lasts.
int AwakeningAnimationManager::GetGemCountFromGrade(CardGrade grade) {
    switch (grade) {
        case CardGrade::A: return 4;
        case CardGrade::B: return 3;
        case CardGrade::C: return 2;
        case CardGrade::S: return 5;
        default: return 1;
    }
}

// The order matters: RunAnimation reads _model, and it may clear _revealing straight away when the
// card has no grade, so both are set before it starts.
void AwakeningAnimationManager::Initialize() {
    if (auto* controller = _controller.Get())
        _subs.Add(controller->SkipBtnClickEvent().Subscribe([this](const Unit&) { _service.StopAnimation(); }));
    _model = _service.CurrentModel();
    // Linking lets either side end the sequence: the token given to the service, or this manager's
    // own Dispose.
    _source = CancellationTokenSource::CreateLinkedTokenSource({_service.CurrentToken()});
    _revealing = true;
    AwakeningRunQuietly(RunAnimation(_source->Token())).Forget();
}

// Can run twice, once when the scene is disposed and again from the destructor, so each step has
// to bear repeating.
void AwakeningAnimationManager::Dispose() {
    _subs.Dispose();
    _revealing = false;
    CancellationTokenSourceExtensions::CancelAndDispose(_source);
    _source.reset();
}

// The token is taken by value, so the coroutine keeps its own copy after Dispose has dropped the
// source.
Task<> AwakeningAnimationManager::RunAnimation(CancellationToken token) {
    // Only the token copy is read after an await until it says the manager still runs.
    if (!_model || !_model->Grade) {
        _log.Warning("The card has no grade: there is nothing to reveal");
        _revealing = false;
        co_return;
    }
    const int gems = GetGemCountFromGrade(*_model->Grade);
    auto* displayer = _displayer.Get();
    if (!displayer) co_return;
    // The card stays hidden while it is being painted and is shown again only after the gems have
    // been put at their start points.
    displayer->GetGameObject().SetActive(false);
    Task<> paint = _display.DisplayCardAsync(_model, displayer, true, token, std::nullopt, std::nullopt, std::nullopt, true, false, {},
                                             false, false);
    co_await paint;
    if (token.IsCancellationRequested()) co_return;
    if (auto* view = _gems.Get()) view->SetGemsPositionToStart(gems);
    if (auto* shown = _displayer.Get()) shown->GetGameObject().SetActive(true);

    // The view is looked up on each progress step, so a view that has gone is skipped while the
    // stage keeps its timing.
    Interpolation::Progress norrhaven = [this](float t) {
        if (auto* reveal = _reveal.Get()) reveal->SetNorrhavenRevealNormalizedTime(t);
    };
    Task<> first = Interpolation::Async(norrhaven, 0.0f, 1.0f, STAGE_DURATION, Easing::EasingFunction::EaseInOutCubic, token);
    co_await first;
    if (token.IsCancellationRequested()) co_return;

    Interpolation::Progress crystals = [this](float t) {
        if (auto* reveal = _reveal.Get()) reveal->SetCrystalsRevealNormalizedTime(t);
    };
    Task<> second = Interpolation::Async(crystals, 0.0f, 1.0f, STAGE_DURATION, Easing::EasingFunction::EaseInOutCubic, token);
    co_await second;
    if (token.IsCancellationRequested()) co_return;

    Interpolation::Progress flight = [this, gems](float t) {
        if (auto* view = _gems.Get()) view->SetGemsAnimationNormalizedTime(t, gems);
    };
    // Half a second per gem: an S card's flight takes 2.5 s and a single gem 0.5 s. With the three
    // one-second stages and the closing pause, an S reveal lasts about 6 s after painting.
    Task<> third = Interpolation::Async(flight, 0.0f, 1.0f, GEM_DURATION * static_cast<float>(gems), Easing::EasingFunction::Linear, token);
    co_await third;
    if (token.IsCancellationRequested()) co_return;

    Interpolation::Progress burst = [this](float t) {
        if (auto* reveal = _reveal.Get()) reveal->SetFinalCardRevealNormalizedTime(t);
    };
    Task<> fourth = Interpolation::Async(burst, 0.0f, 1.0f, STAGE_DURATION, Easing::EasingFunction::EaseInOutCubic, token);
    co_await fourth;
    if (token.IsCancellationRequested()) co_return;

    // The divisor is floating point on purpose: 500 / 1000.0 is 0.5, while integer division would
    // give no pause at all.
    co_await Delay(END_DELAY_MS / 1000.0, token);
    if (token.IsCancellationRequested()) co_return;
    _revealing = false;
    // Only sets the flag; the service notices it in its own wait and then removes the overlay.
    _service.StopAnimation();
}

}  // namespace VMR::Core::Scenes::Transition::AwakeningAnimations
