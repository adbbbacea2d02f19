/*
 * Plays an emote in the chosen side's bubble and finishes when the bubble is hidden again. The
 * controller picks a bubble and awaits it; the bubble swaps its sprite, activates and runs grow,
 * stay and shrink in turn, 0.25 + 1 + 0.25 seconds for a full show. The token is checked after
 * each stage, and a cancelled run stops without hiding the bubble.
 */
#include "duel/hud/ui/emotes/reception/PlayEmoteReceptionController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/engine/Transform.h"
#include "platform/task/Awaiters.h"
#include "platform/task/CancellationToken.h"
#include "platform/ui/Image.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes::Reception {

void PlayEmoteReceptionWidget::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(Artwork); }

Platform::Task<> PlayEmoteReceptionWidget::ShowAsync(std::shared_ptr<Platform::Sprite> sprite, Platform::CancellationToken token) {
    if (auto* image = Artwork.Get()) image->SetSprite(std::move(sprite));
    GetGameObject().SetActive(true);
    // The tween holds a handle rather than this, so a widget destroyed mid-show is skipped instead
    // of touched.
    Platform::Handle<PlayEmoteReceptionWidget> held(this);
    auto scale = [held](float s) {
        if (auto* widget = held.Get()) widget->GetTransform().SetLocalScale({s, s, s});
    };
    // A bubble already showing at 0.5 grows on from 0.5 instead of snapping back to 0.
    const float from = GetTransform().LocalScale().x;
    co_await Core::Utils::Interpolation::Async(scale, from, 1.0f, GROW_SECONDS, Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
    if (token.IsCancellationRequested()) co_return;
    co_await Platform::Delay(STAY_SECONDS, token);
    if (token.IsCancellationRequested()) co_return;
    co_await Core::Utils::Interpolation::Async(scale, 1.0f, 0.0f, GROW_SECONDS, Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
    if (token.IsCancellationRequested()) co_return;
    if (auto* widget = held.Get()) widget->GetGameObject().SetActive(false);
}

void PlayEmoteReceptionController::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(Player, Opponent); }

Platform::Task<> PlayEmoteReceptionController::ShowAsync(std::shared_ptr<Platform::Sprite> sprite, bool isPlayer,
                                                         Platform::CancellationToken token) {
    auto* bubble = (isPlayer ? Player : Opponent).Get();
    // A missing bubble ends the task at once, without an error.
    if (!bubble) co_return;
    co_await bubble->ShowAsync(std::move(sprite), token);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes::Reception
