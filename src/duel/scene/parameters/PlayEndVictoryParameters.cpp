/*
 * Loads the victory sequence's record from its file and turns each step into a task. Load hands
 * out a complete record or nothing; the step methods then combine its timings and curves with the
 * pieces passed in and leave the running to PlayEndStepRunner. The methods are const and share
 * only the loaded values, so the steps can overlap freely. The running tasks refer to the record's
 * curves, so it must stay alive until they end.
 */
#include "duel/scene/parameters/PlayEndVictoryParameters.h"

#include "duel/scene/parameters/ParametersReader.h"
#include "duel/scene/parameters/PlayEndStepRunner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

using Platform::CancellationToken;
using Platform::Task;
using Runner = PlayEndStepRunner;

std::optional<PlayEndVictoryParameters> PlayEndVictoryParameters::Load(const std::string& path) {
    auto reader = ParametersReader::Open(path, LOG);
    if (!reader) return std::nullopt;
    PlayEndVictoryParameters p;
    reader->Float("_backgroundDelay", p._backgroundDelay);
    reader->Float("_backgroundDuration", p._backgroundDuration);
    reader->Curve("_backgroundEasing", p._backgroundEasing);
    reader->Float("_breachDelay", p._breachDelay);
    reader->Float("_breachDuration", p._breachDuration);
    reader->Curve("_breachEasing", p._breachEasing);
    reader->Float("_haloDelay", p._haloDelay);
    reader->Float("_haloDuration", p._haloDuration);
    reader->Curve("_haloEasing", p._haloEasing);
    reader->Float("_bubbleDelay", p._bubbleDelay);
    reader->Float("_bubbleDuration", p._bubbleDuration);
    reader->Curve("_bubbleEasing", p._bubbleEasing);
    reader->Float("_smokeDelay", p._smokeDelay);
    reader->Float("_smokeDuration", p._smokeDuration);
    reader->Curve("_smokeEasing", p._smokeEasing);
    reader->Vector3("_shakeDirection", p._shakeDirection);
    reader->Float("_shakeDelay", p._shakeDelay);
    reader->Float("_shakeDuration", p._shakeDuration);
    reader->Float("_shakeMagnitude", p._shakeMagnitude);
    reader->Float("_impactFramesDelay", p._impactFramesDelay);
    reader->Float("_impactFramesDuration", p._impactFramesDuration);
    // The result of all the reads is tested once, here; after any failure the half-filled record
    // is discarded.
    if (!reader->Ok()) return std::nullopt;
    return p;
}

// The clamped runner suits an alpha: a curve value of 1.1 arrives as 1, whereas the scale steps
// below let it through.
Task<> PlayEndVictoryParameters::BackgroundAsync(Platform::Image& background, CancellationToken token) const {
    return Runner::ClampedCurveAsync(_backgroundDelay, _backgroundDuration, _backgroundEasing, Runner::Opacity(background),
                                     std::move(token));
}

// Two pieces share one tween, so height and fade cannot drift apart, as they could with two
// separate tasks.
Task<> PlayEndVictoryParameters::BreachAsync(Platform::Image& breach, Platform::RectTransform& breachScale,
                                             CancellationToken token) const {
    // The lambda outlives this call, so it holds a handle to breachScale rather than the
    // reference.
    auto apply = [opacity = Runner::Opacity(breach), height = Platform::Handle<Platform::RectTransform>(&breachScale)](float value) {
        if (height) {
            // Only y is replaced, which keeps the width: a scale of (2, 1, 1) at value 0.5 becomes
            // (2, 0.5, 1).
            auto scale = height->LocalScale();
            scale.y = value;
            height->SetLocalScale(scale);
        }
        // Outside the test above, so the breach still fades if breachScale is gone; the opacity
        // applier checks its own image.
        opacity(value);
    };
    return Runner::CurveAsync(_breachDelay, _breachDuration, _breachEasing, std::move(apply), std::move(token));
}

// Scales the halo evenly on all axes and leaves its alpha alone; a curve that passes 1 makes it
// grow beyond scale 1 for that time.
Task<> PlayEndVictoryParameters::HaloAsync(Platform::Image& halo, CancellationToken token) const {
    return Runner::CurveAsync(_haloDelay, _haloDuration, _haloEasing, Runner::Scale(halo), std::move(token));
}

Task<> PlayEndVictoryParameters::BubbleAsync(Platform::Image& bubble, CancellationToken token) const {
    return Runner::CurveAsync(_bubbleDelay, _bubbleDuration, _bubbleEasing, Runner::Scale(bubble), std::move(token));
}

Task<> PlayEndVictoryParameters::SmokeAsync(Platform::Image& smoke, CancellationToken token) const {
    return Runner::CurveAsync(_smokeDelay, _smokeDuration, _smokeEasing, Runner::Scale(smoke), std::move(token));
}

Task<> PlayEndVictoryParameters::ShakeAsync(Platform::Transform& target, Platform::GameObject& hidder,
                                            CancellationToken token) const {
    return Runner::ShakeAsync(_shakeDelay, _shakeDirection, _shakeDuration, _shakeMagnitude, target, hidder,
                              std::move(token));
}

Task<> PlayEndVictoryParameters::ImpactFramesAsync(UI::Flipbook& flipbook, CancellationToken token) const {
    return Runner::ImpactFramesAsync(_impactFramesDelay, _impactFramesDuration, flipbook, std::move(token));
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
