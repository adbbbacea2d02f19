/*
 * Displays the drawn card and animates its height and scale between hidden, default and
 * emphasised. Show and Hide each renew the token source and start SetVisibleAsync without awaiting
 * it, so callers return at once. The tween starts from wherever the card is, which lets a new move
 * take over from one that was cut short.
 */
#include "duel/blasts/drawoffate/view/PlayDrawOfFateCardController.h"

#include <algorithm>

#include "cards/DisplayCardsService.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/parameters/blasts/BlastDrawOfFateParameters.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View {

using Core::Utils::Extensions::CancellationTokenSourceExtensions;

PlayDrawOfFateCardController::~PlayDrawOfFateCardController() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void PlayDrawOfFateCardController::SetCard(Core::Services::Cards::NewCardUIDisplayer& card) { _card = card; }

Core::Services::Cards::NewCardUIDisplayer* PlayDrawOfFateCardController::GetCard() const { return _card.Get(); }

void PlayDrawOfFateCardController::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(_card, _rect); }

// Cancels the running display and move, then switches the card off, since it is a separate object
// held by handle.
void PlayDrawOfFateCardController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    if (auto* card = _card.Get()) card->GetGameObject().SetActive(false);
}

// Looks the transform up from the card on first use and keeps it. With no card yet nothing is
// cached, so a later call tries again.
Platform::RectTransform* PlayDrawOfFateCardController::Rect() {
    if (!_rect)
        if (auto* card = _card.Get()) _rect = Platform::RectTransform::Of(&card->GetTransform());
    return _rect.Get();
}

void PlayDrawOfFateCardController::Show(Card card, bool isEmphasized) {
    _token = CancellationTokenSourceExtensions::Renew(_token);
    // Filling the card face and moving the card run side by side under the same token. Without a
    // card, a display service or a target, only the move happens.
    if (card && _display && _card) {
        _display->DisplayCardAsync(card->Model(), _card.Get(), true, _token->Token(), std::nullopt, std::nullopt, std::nullopt, true, false)
            .Forget();
    }
    SetVisibleAsync(true, isEmphasized, _token->Token()).Forget();
}

void PlayDrawOfFateCardController::Hide() {
    _token = CancellationTokenSourceExtensions::Renew(_token);
    SetVisibleAsync(false, false, _token->Token()).Forget();
}

Platform::Task<> PlayDrawOfFateCardController::SetVisibleAsync(bool isVisible, bool isEmphasized, Platform::CancellationToken token) {
    auto* rect = Rect();
    if (!rect || !_params) co_return;
    const float height = isEmphasized ? _params->HeptagramCardEmphasizedAltitude : _params->HeptagramCardDefaultAltitude;
    const float scale = isEmphasized ? _params->HeptagramCardEmphasizedScale : _params->HeptagramCardDefaultScale;
    // Start values are read from the transform, not assumed. Showing changes only the height and
    // keeps x; hiding keeps the position and shrinks the scale to zero.
    const Platform::Vector2 startPosition = rect->AnchoredPosition();
    const Platform::Vector2 endPosition = isVisible ? Platform::Vector2{startPosition.x, height} : startPosition;
    const Platform::Vector3 startScale = rect->LocalScale();
    const Platform::Vector3 endScale = isVisible ? Platform::Vector3{scale, scale, scale} : Platform::Vector3{0.0f, 0.0f, 0.0f};
    // Must be active before the tween, or the growth would not be seen.
    if (isVisible) rect->GetGameObject().SetActive(true);
    // The step holds a handle, not the raw pointer, because the transform may be destroyed while
    // the tween runs.
    Platform::Handle<Platform::RectTransform> handle(rect);
    Core::Utils::Interpolation::Progress step = [=](float eased) {
        auto* target = handle.Get();
        if (!target) return;
        // Keeps the card between its two ends. Hiding from scale 1, an eased value of 0.25 gives 1
        // + (0 - 1) * 0.25 = 0.75.
        const float p = std::clamp(eased, 0.0f, 1.0f);
        target->SetAnchoredPosition(startPosition + (endPosition - startPosition) * p);
        target->SetLocalScale(startScale + (endScale - startScale) * p);
    };
    auto tween = Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, DURATION, Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await tween;
    // A cancelled hide skips this, so it cannot switch off a card that a newer Show has just made
    // visible.
    if (!isVisible && !token.IsCancellationRequested())
        if (auto* target = handle.Get()) target->GetGameObject().SetActive(false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View
