/*
 * Plays the defeat sequence by handing each layer to its step in the parameters record and waiting
 * for all the steps. Timing and motion come from that record; this class supplies the scene
 * objects and their reset. SequenceAsync calls Hide itself, so a caller needs no reset before a
 * replay.
 */
#include "matchmaking/end/PlayEndDefeatController.h"

#include <vector>

#include "duel/scene/parameters/PlayEndDefeatParameters.h"
#include "matchmaking/end/PlayEndLayers.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/pointer/Flipbook.h"

namespace VMR::Core::Scenes::Main::Play::End {

using namespace Platform;

void PlayEndDefeatController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.Background, _parts.Explosion, _parts.Smoke, _parts.Bubble1, _parts.Bubble2, _parts.BigRocks, _parts.SmallRocks,
                 _parts.Sparks, _parts.ShakeTarget, _parts.ShakeHidder, _parts.Flipbook);
}

void PlayEndDefeatController::Hide() {
    PlayEndLayers::Transparent(_parts.Background.Get());
    PlayEndLayers::Transparent(_parts.Explosion.Get());
    // The explosion is the one layer reset both by alpha and by scale. The background is not in
    // this list: it keeps its size and just turns transparent.
    for (auto* image : {_parts.Explosion.Get(), _parts.Smoke.Get(), _parts.Bubble1.Get(), _parts.Bubble2.Get(), _parts.BigRocks.Get(),
                        _parts.SmallRocks.Get(), _parts.Sparks.Get()})
        PlayEndLayers::Shrink(image);
    PlayEndLayers::Deactivate(_parts.ShakeHidder.Get());
    if (auto* flipbook = _parts.Flipbook.Get()) flipbook->GetGameObject().SetActive(false);
}

Task<> PlayEndDefeatController::SequenceAsync(const Root::Parameters::PlayEndDefeatParameters& parameters, CancellationToken token) {
    // The reset comes first so that a replay starts from the same state as the first run. Hide
    // leaves this object's own active flag alone, hence the next line.
    Hide();
    GetGameObject().SetActive(true);
    auto* background = _parts.Background.Get();
    auto* explosion = _parts.Explosion.Get();
    auto* smoke = _parts.Smoke.Get();
    auto* bubble1 = _parts.Bubble1.Get();
    auto* bubble2 = _parts.Bubble2.Get();
    auto* bigRocks = _parts.BigRocks.Get();
    auto* smallRocks = _parts.SmallRocks.Get();
    auto* sparks = _parts.Sparks.Get();
    auto* shakeTarget = _parts.ShakeTarget.Get();
    auto* shakeHidder = _parts.ShakeHidder.Get();
    auto* flipbook = _parts.Flipbook.Get();
    // All or nothing: the steps take references, so one missing part ends the sequence here, with
    // the layers reset and this object already active.
    if (!background || !explosion || !smoke || !bubble1 || !bubble2 || !bigRocks || !smallRocks || !sparks || !shakeTarget ||
        !shakeHidder || !flipbook)
        co_return;
    std::vector<Task<>> steps;
    steps.push_back(parameters.BackgroundAsync(*background, token));
    steps.push_back(parameters.ExplosionAsync(*explosion, token));
    steps.push_back(parameters.SmokeAsync(*smoke, token));
    steps.push_back(parameters.Bubble1Async(*bubble1, token));
    steps.push_back(parameters.Bubble2Async(*bubble2, token));
    steps.push_back(parameters.BigRocksAsync(*bigRocks, token));
    steps.push_back(parameters.SmallRocksAsync(*smallRocks, token));
    steps.push_back(parameters.SparksAsync(*sparks, token));
    // The one step that takes two parts, which is why eleven parts make ten steps. Hide has
    // switched the second one off beforehand.
    steps.push_back(parameters.ShakeAsync(*shakeTarget, shakeHidder->GetGameObject(), token));
    steps.push_back(parameters.ImpactFramesAsync(*flipbook, token));
    // Ends with the slowest of the ten steps, so the parameters and the layers must stay alive
    // until then.
    Task<> all = WhenAll(std::move(steps), token);
    co_await all;
}

}  // namespace VMR::Core::Scenes::Main::Play::End
