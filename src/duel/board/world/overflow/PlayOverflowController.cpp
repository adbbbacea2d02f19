/*
 * Plays the scene of a card lost to a full hand on one reusable card displayer. SetParts supplies
 * the displayer and the path, and must come before MoveAndHideAsync, which returns at once without
 * a displayer. The run resets the card, moves and grows it, waits, dissolves it with a sound and
 * deactivates it, so the next run can start from the same object.
 */
#include "duel/board/world/overflow/PlayOverflowController.h"

#include "duel/scene/helpers/CardDisplayer3D.h"
#include "overlays/audio/AudioPlaySounds.h"
#include "overlays/audio/AudioService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/task/Awaiters.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Overflow::View {

void PlayOverflowController::SetParts(Root::Helpers::CardDisplayer3D& card, Path path) {
    _card = card;
    _path = std::move(path);
}

Platform::Task<> PlayOverflowController::MoveAndHideAsync(Platform::CancellationToken token) {
    // The handle and the path are copied, so a later SetParts does not change a run in progress;
    // the handle is tested again in the callbacks because the card may be destroyed between
    // frames.
    const Platform::Handle<Root::Helpers::CardDisplayer3D> card = _card;
    if (!card) co_return;
    const Path path = _path;
    // Undoes the full dissolve the previous run ended with; otherwise the card would fly unseen.
    card->SetDissolve(0.0f);
    card->GetTransform().SetLocalScale(Platform::Vector3::One() * path.Scale);
    card->GetTransform().SetLocalPosition(Platform::Vector3::Zero());
    card->GetGameObject().SetActive(true);
    Core::Utils::Interpolation::Progress fly = [card, path](float p) {
        if (!card) return;
        // An easing curve can go below 0 or above 1; the clamp keeps the card between the two ends
        // and its scale from turning negative.
        const float t = Platform::Mathf::Clamp01(p);
        card->GetTransform().SetLocalPosition(path.Start + (path.End - path.Start) * t);
        // Grows from nothing to the path's scale: with Scale 2 and t 0.25 the card stands at 0.5.
        card->GetTransform().SetLocalScale(Platform::Vector3::One() * (t * path.Scale));
    };
    co_await Core::Utils::Interpolation::Async(fly, 0.0f, 1.0f, path.Duration, path.Easing, token);
    if (token.IsCancellationRequested()) co_return;
    co_await Platform::Delay(path.DissolveDelay, token);
    if (_audio) _audio->PlaySound(Services::Audio::AudioPlaySounds::sfx_play_overflow);
    Core::Utils::Interpolation::Progress dissolve = [card](float value) {
        if (card) card->SetDissolve(value);
    };
    co_await Core::Utils::Interpolation::Async(dissolve, 0.0f, 1.0f, path.DissolveDuration, Core::Utils::Easing::EasingFunction::EaseInOutCubic,
                                               token);
    if (token.IsCancellationRequested() || !card) co_return;
    card->GetGameObject().SetActive(false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Overflow::View
