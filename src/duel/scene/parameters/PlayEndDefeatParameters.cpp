/*
 * Loads the defeat sequence's record from its file and turns each step into a task. Load fills a
 * record through ParametersReader and gives it out only when the reader reports no failure. The
 * image steps pair a delay, a duration and mostly a curve with an applier for the piece they are
 * given, and PlayEndStepRunner does the waiting and the tweening. No step waits for another here,
 * so their order on screen comes from the authored delays alone. Curves are handed on by
 * reference, so the record must outlive the tasks it starts.
 */
#include "duel/scene/parameters/PlayEndDefeatParameters.h"

#include "duel/scene/parameters/ParametersReader.h"
#include "duel/scene/parameters/PlayEndStepRunner.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

using Platform::CancellationToken;
using Platform::Task;
using Runner = PlayEndStepRunner;

// The keys carry the leading underscore of the members. A new field needs its own read here:
// without one it would keep its initial value and Ok() would not notice.
std::optional<PlayEndDefeatParameters> PlayEndDefeatParameters::Load(const std::string& path) {
    auto reader = ParametersReader::Open(path, LOG);
    if (!reader) return std::nullopt;
    PlayEndDefeatParameters p;
    reader->Float("_backgroundDelay", p._backgroundDelay);
    reader->Float("_backgroundDuration", p._backgroundDuration);
    // Read like the other curves, so the key must be present even though the background fades
    // linearly.
    reader->Curve("_backgroundEasing", p._backgroundEasing);
    reader->Float("_explosionDelay", p._explosionDelay);
    reader->Float("_explosionDuration", p._explosionDuration);
    reader->Curve("_explosionEasing", p._explosionEasing);
    reader->Float("_smokeDelay", p._smokeDelay);
    reader->Float("_smokeDuration", p._smokeDuration);
    reader->Curve("_smokeEasing", p._smokeEasing);
    reader->Float("_bubble1Delay", p._bubble1Delay);
    reader->Float("_bubble1Duration", p._bubble1Duration);
    reader->Curve("_bubble1Easing", p._bubble1Easing);
    reader->Float("_bubble2Delay", p._bubble2Delay);
    reader->Float("_bubble2Duration", p._bubble2Duration);
    reader->Curve("_bubble2Easing", p._bubble2Easing);
    reader->Float("_bigRocksDelay", p._bigRocksDelay);
    reader->Float("_bigRocksDuration", p._bigRocksDuration);
    reader->Curve("_bigRocksEasing", p._bigRocksEasing);
    reader->Float("_smallRocksDelay", p._smallRocksDelay);
    reader->Float("_smallRocksDuration", p._smallRocksDuration);
    reader->Curve("_smallRocksEasing", p._smallRocksEasing);
    reader->Float("_sparksDelay", p._sparksDelay);
    reader->Float("_sparksDuration", p._sparksDuration);
    reader->Curve("_sparksEasing", p._sparksEasing);
    reader->Vector3("_shakeDirection", p._shakeDirection);
    reader->Float("_shakeDelay", p._shakeDelay);
    reader->Float("_shakeDuration", p._shakeDuration);
    reader->Float("_shakeMagnitude", p._shakeMagnitude);
    reader->Float("_impactFramesDelay", p._impactFramesDelay);
    reader->Float("_impactFramesDuration", p._impactFramesDuration);
    // One check covers all the reads above, so a record with a single failed field is dropped
    // whole instead of playing with a zero delay or an empty curve.
    if (!reader->Ok()) return std::nullopt;
    return p;
}

Task<> PlayEndDefeatParameters::BackgroundAsync(Platform::Image& background, CancellationToken token) const {
    return Runner::LinearAsync(_backgroundDelay, _backgroundDuration, Runner::Opacity(background), std::move(token));
}

Task<> PlayEndDefeatParameters::ExplosionAsync(Platform::Image& explosion, CancellationToken token) const {
    return Runner::CurveAsync(_explosionDelay, _explosionDuration, _explosionEasing, Runner::ScaleAndOpacity(explosion),
                              std::move(token));
}

// Only the scale is animated, so the image keeps the alpha it already has. Curve values are not
// clamped: 1.2 shows the smoke at scale 1.2.
Task<> PlayEndDefeatParameters::SmokeAsync(Platform::Image& smoke, CancellationToken token) const {
    return Runner::CurveAsync(_smokeDelay, _smokeDuration, _smokeEasing, Runner::Scale(smoke), std::move(token));
}

Task<> PlayEndDefeatParameters::Bubble1Async(Platform::Image& bubble, CancellationToken token) const {
    return Runner::CurveAsync(_bubble1Delay, _bubble1Duration, _bubble1Easing, Runner::Scale(bubble), std::move(token));
}

Task<> PlayEndDefeatParameters::Bubble2Async(Platform::Image& bubble, CancellationToken token) const {
    return Runner::CurveAsync(_bubble2Delay, _bubble2Duration, _bubble2Easing, Runner::Scale(bubble), std::move(token));
}

Task<> PlayEndDefeatParameters::BigRocksAsync(Platform::Image& rocks, CancellationToken token) const {
    return Runner::CurveAsync(_bigRocksDelay, _bigRocksDuration, _bigRocksEasing, Runner::Scale(rocks), std::move(token));
}

Task<> PlayEndDefeatParameters::SmallRocksAsync(Platform::Image& rocks, CancellationToken token) const {
    return Runner::CurveAsync(_smallRocksDelay, _smallRocksDuration, _smallRocksEasing, Runner::Scale(rocks),
                              std::move(token));
}

Task<> PlayEndDefeatParameters::SparksAsync(Platform::Image& sparks, CancellationToken token) const {
    return Runner::CurveAsync(_sparksDelay, _sparksDuration, _sparksEasing, Runner::Scale(sparks), std::move(token));
}

// Duration and magnitude are neighbouring floats in the runner's signature, so swapping them would
// still compile.
Task<> PlayEndDefeatParameters::ShakeAsync(Platform::Transform& target, Platform::GameObject& hidder,
                                           CancellationToken token) const {
    return Runner::ShakeAsync(_shakeDelay, _shakeDirection, _shakeDuration, _shakeMagnitude, target, hidder,
                              std::move(token));
}

Task<> PlayEndDefeatParameters::ImpactFramesAsync(UI::Flipbook& flipbook, CancellationToken token) const {
    return Runner::ImpactFramesAsync(_impactFramesDelay, _impactFramesDuration, flipbook, std::move(token));
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
