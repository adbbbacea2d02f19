/*
 * Plays the full-screen victory sequence by running seven animation steps from a parameter record
 * side by side over the layers held in _parts. SequenceAsync first calls Hide, which puts the
 * layers back to their unseen start state, then activates the object, builds one task per step and
 * finishes when WhenAll does. The cancellation token goes to each step and to the combined wait.
 */
#include "matchmaking/end/PlayEndVictoryController.h"

#include <vector>

#include "duel/scene/parameters/PlayEndVictoryParameters.h"
#include "matchmaking/end/PlayEndLayers.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/pointer/Flipbook.h"

namespace VMR::Core::Scenes::Main::Play::End {

using namespace Platform;

// Lists the same nine handles that SequenceAsync requires. A layer added there needs its handle
// added here, or the map passes over it.
void PlayEndVictoryController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.Background, _parts.Breach, _parts.Bubble, _parts.Halo, _parts.Smoke, _parts.BreachScale, _parts.ShakeTarget,
                 _parts.ShakeHidder, _parts.Flipbook);
}

void PlayEndVictoryController::Hide() {
    PlayEndLayers::Transparent(_parts.Background.Get());
    PlayEndLayers::Transparent(_parts.Breach.Get());
    if (auto* rect = _parts.BreachScale.Get()) {
        // Flattens the breach to zero height and keeps the other two axes, so (1, 1, 1) becomes
        // (1, 0, 1).
        const auto scale = rect->LocalScale();
        rect->SetLocalScale({scale.x, 0, scale.z});
    }
    for (auto* image : {_parts.Bubble.Get(), _parts.Halo.Get(), _parts.Smoke.Get()}) PlayEndLayers::Shrink(image);
    PlayEndLayers::Deactivate(_parts.ShakeHidder.Get());
    if (auto* flipbook = _parts.Flipbook.Get()) flipbook->GetGameObject().SetActive(false);
}

Task<> PlayEndVictoryController::SequenceAsync(const Root::Parameters::PlayEndVictoryParameters& parameters, CancellationToken token) {
    // Hiding comes before activation, so a replay does not show the last run's end state.
    Hide();
    GetGameObject().SetActive(true);
    // Every layer must be there: the record's steps animate them by reference.
    auto* background = _parts.Background.Get();
    auto* breach = _parts.Breach.Get();
    auto* breachScale = _parts.BreachScale.Get();
    auto* halo = _parts.Halo.Get();
    auto* bubble = _parts.Bubble.Get();
    auto* smoke = _parts.Smoke.Get();
    auto* shakeTarget = _parts.ShakeTarget.Get();
    auto* shakeHidder = _parts.ShakeHidder.Get();
    auto* flipbook = _parts.Flipbook.Get();
    // One absent layer ends the sequence before any step is built; the object has been activated
    // by then and stays so.
    if (!background || !breach || !breachScale || !halo || !bubble || !smoke || !shakeTarget || !shakeHidder || !flipbook) co_return;
    std::vector<Task<>> steps;
    steps.push_back(parameters.BackgroundAsync(*background, token));
    steps.push_back(parameters.BreachAsync(*breach, *breachScale, token));
    steps.push_back(parameters.HaloAsync(*halo, token));
    steps.push_back(parameters.BubbleAsync(*bubble, token));
    steps.push_back(parameters.SmokeAsync(*smoke, token));
    steps.push_back(parameters.ShakeAsync(*shakeTarget, shakeHidder->GetGameObject(), token));
    steps.push_back(parameters.ImpactFramesAsync(*flipbook, token));
    Task<> all = WhenAll(std::move(steps), token);
    co_await all;
}

}  // namespace VMR::Core::Scenes::Main::Play::End
