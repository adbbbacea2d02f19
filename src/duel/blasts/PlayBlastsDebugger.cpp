/*
 * Starts blast effects by hand and logs what the selection and the reorder give back. Each public
 * call launches a coroutine and returns at once; the coroutine waits on the view's own animation
 * and treats cancellation as a normal end. The selection runs under a source renewed at each
 * start, while reorder and hack share one that lasts until the panel is destroyed. EndSelection
 * talks to the running selection through a stored answer, not through a call.
 */
#include "duel/blasts/PlayBlastsDebugger.h"

#include <string>
#include <vector>

#include "duel/blasts/drawoffate/view/PlayDrawOfFateHeptagramController.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateReorderController.h"
#include "duel/blasts/hack/view/PlayHackEffectsController.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/services/PlayHandService.h"
#include "platform/task/Awaiters.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/json/EnumTable.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts {

namespace {

using Core::Utils::Extensions::CancellationTokenSourceExtensions;

// Joins card names for the log. A null or nameless card counts as empty text, so "A", a nameless
// card and "B" give "A, , B".
std::string BlastsDebuggerNames(const std::vector<DrawOfFate::View::PlayDrawOfFateReorderController::Card>& cards) {
    std::string names;
    for (const auto& card : cards) {
        if (!names.empty()) names += ", ";
        names += card ? card->Name().value_or("") : "";
    }
    return names;
}

}  // namespace

PlayBlastsDebugger::~PlayBlastsDebugger() {
    CancellationTokenSourceExtensions::CancelAndDispose(_drawOfFateToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_lifetimeToken);
}

// The pointers are reset after the cancel, so the destructor, which makes the same calls, does not
// meet the same sources again.
void PlayBlastsDebugger::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_drawOfFateToken);
    _drawOfFateToken.reset();
    CancellationTokenSourceExtensions::CancelAndDispose(_lifetimeToken);
    _lifetimeToken.reset();
}

// Made on first use and then kept, so starting a second reorder or hack does not cancel one that
// is running.
Platform::CancellationToken PlayBlastsDebugger::LifetimeToken() {
    if (!_lifetimeToken) _lifetimeToken = std::make_unique<Platform::CancellationTokenSource>();
    return _lifetimeToken->Token();
}

void PlayBlastsDebugger::StartSelection() {
    _drawOfFateToken = CancellationTokenSourceExtensions::Renew(_drawOfFateToken);
    SelectionAsync(_drawOfFateToken->Token()).Forget();
}

// Just stores the answer; SelectionAsync looks for it once per frame after an element has been
// selected.
void PlayBlastsDebugger::EndSelection(bool isSuccess) { _continuedWithSuccess = isSuccess; }

Platform::Task<> PlayBlastsDebugger::SelectionAsync(Platform::CancellationToken token) {
    // Clears the answer of the previous run, which would otherwise end the wait below at once.
    _continuedWithSuccess.reset();
    auto* heptagram = _drawOfFateHeptagram.Get();
    if (!heptagram) co_return;
    try {
        auto selecting = heptagram->SelectElementAsync(token);
        const auto element = co_await selecting;
        Core::Utils::Logging::Log::Info("Selected element: " + std::string(Core::Utils::Json::EnumToName(element)), "");
        while (!_continuedWithSuccess) co_await Platform::NextFrame(token);
        // Looked up again because frames have passed in the wait and the wheel may be gone by now.
        if (!(heptagram = _drawOfFateHeptagram.Get())) co_return;
        auto hiding = heptagram->HideAsync(*_continuedWithSuccess, token);
        co_await hiding;
    } catch (const Platform::OperationCanceledException&) {
    }
}

void PlayBlastsDebugger::Reorder() {
    // ReorderAsync takes the cards at 0, 1 and 2, so a hand of fewer than three cards is turned
    // away here.
    if (!_hand || _hand->Cards().Count() < 3) return;
    ReorderAsync(LifetimeToken()).Forget();
}

Platform::Task<> PlayBlastsDebugger::ReorderAsync(Platform::CancellationToken token) {
    std::vector<DrawOfFate::View::PlayDrawOfFateReorderController::Card> cards{_hand->Get(0), _hand->Get(1), _hand->Get(2)};
    Core::Utils::Logging::Log::Info(BlastsDebuggerNames(cards), "");
    auto* reorder = _reorder.Get();
    if (!reorder) co_return;
    try {
        auto reordering = reorder->ReorderAsync(cards, REORDER_TITLE, token);
        const auto result = co_await reordering;
        Core::Utils::Logging::Log::Info(BlastsDebuggerNames(result), "");
    } catch (const Platform::OperationCanceledException&) {
    }
}

void PlayBlastsDebugger::Hack(int level, std::optional<bool> isGranted) {
    if (!_hack) return;
    HackAsync(level, isGranted, LifetimeToken()).Forget();
}

// Plays the effect in, pauses, then plays it out with the same level and grant.
Platform::Task<> PlayBlastsDebugger::HackAsync(int level, std::optional<bool> isGranted, Platform::CancellationToken token) {
    try {
        auto in = _hack->ShowAsync(level, true, isGranted, token);
        co_await in;
        co_await Platform::Delay(HACK_PAUSE, token);
        // The handle was last checked before the waits, so it is checked again before the second
        // use.
        if (!_hack) co_return;
        auto out = _hack->ShowAsync(level, false, isGranted, token);
        co_await out;
    } catch (const Platform::OperationCanceledException&) {
    }
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts
