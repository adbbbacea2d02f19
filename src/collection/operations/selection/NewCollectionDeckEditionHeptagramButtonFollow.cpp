/*
 * Moves a button along with a swiped panel, one placement per frame. Start records the resting
 * position and subscribes to the swipe's two events; the begin event starts a loop that calls
 * Place each frame, and the end event cancels it. The loop lives exactly as long as the current
 * token, and the subscriptions end with the component.
 */
#include "collection/operations/selection/NewCollectionDeckEditionHeptagramButtonFollow.h"

#include "platform/engine/ReferenceMap.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/RectTransform.h"
#include "ui/swipe/SwipeAnchor.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View {

using Sources = Utils::Extensions::CancellationTokenSourceExtensions;

// Subscriptions and the running token are left out on purpose: a clone starts idle and subscribes
// in its own Start, while RemapReferences can redirect the copied handles.
NewCollectionDeckEditionHeptagramButtonFollow::NewCollectionDeckEditionHeptagramButtonFollow(
    const NewCollectionDeckEditionHeptagramButtonFollow& other)
    : Platform::Behaviour(other),
      distanceAboveButton(other.distanceAboveButton),
      _swipe(other._swipe),
      _panelRectTransform(other._panelRectTransform),
      buttonRectTransform(other.buttonRectTransform),
      initialButtonPosition(other.initialButtonPosition) {}

NewCollectionDeckEditionHeptagramButtonFollow::~NewCollectionDeckEditionHeptagramButtonFollow() {
    _life.Dispose();
    // After OnDestroy the token is already reset, so this call then receives an empty pointer.
    Sources::CancelAndDispose(_token);
}

void NewCollectionDeckEditionHeptagramButtonFollow::SetParts(Common::Swipe::SwipeAnchor* swipe, Platform::RectTransform* panel,
                                                             Platform::RectTransform* button) {
    _swipe = swipe;
    _panelRectTransform = panel;
    buttonRectTransform = button;
}

void NewCollectionDeckEditionHeptagramButtonFollow::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_swipe, _panelRectTransform, buttonRectTransform);
}

void NewCollectionDeckEditionHeptagramButtonFollow::Start() {
    // The rest must be known before the first swipe can start a follow.
    OnResize();
    auto* swipe = _swipe.Get();
    if (!swipe) return;
    _life.Add(swipe->SwipeBegeningEvent().Subscribe([this](const Platform::Unit&) { StartFollow(); }));
    _life.Add(swipe->SwipeEndEvent().Subscribe([this](const auto&) { StopFollow(); }));
}

void NewCollectionDeckEditionHeptagramButtonFollow::OnDestroy() {
    _life.Dispose();
    StopFollow();
}

void NewCollectionDeckEditionHeptagramButtonFollow::StartFollow() {
    _token = Sources::Renew(_token);
    ButtonFollowAsync(_token->Token()).Forget();
}

void NewCollectionDeckEditionHeptagramButtonFollow::StopFollow() {
    Sources::CancelAndDispose(_token);
    _token.reset();
}

// Takes the button's present position as the rest, so it must be called while the button is
// resting; a raised position would become the new rest.
void NewCollectionDeckEditionHeptagramButtonFollow::OnResize() {
    if (auto* button = buttonRectTransform.Get()) {
        const auto position = button->LocalPosition();
        initialButtonPosition = {position.x, position.y};
    }
}

void NewCollectionDeckEditionHeptagramButtonFollow::Place() {
    auto* panel = _panelRectTransform.Get();
    auto* button = buttonRectTransform.Get();
    if (!panel || !button) return;
    const float y = panel->LocalPosition().y;
    const float x = button->LocalPosition().x;
    // With the scene's distance of 126 and a rest at -245 the limit is -371: a panel at -378
    // leaves the button at rest, one at -268 lifts it to -142. At the limit both branches agree,
    // so nothing jumps.
    if (y > initialButtonPosition.y - distanceAboveButton)
        button->SetLocalPosition({x, y + distanceAboveButton, 0});
    else
        button->SetLocalPosition({x, initialButtonPosition.y, 0});
}

Platform::Task<> NewCollectionDeckEditionHeptagramButtonFollow::ButtonFollowAsync(Platform::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        // Placed before the wait, so the button reacts in the frame the swipe begins.
        Place();
        co_await Platform::NextFrame(token);
    }
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View
