/*
 * Draws a set of wavering lines between two transforms and manages the orb that sits between them.
 * SetParts has to come before Start, which makes one line renderer per spark and places the orb
 * from those parts. After that, Update feeds the clock to Refresh, which recomputes the points
 * from the current ends, three layers of noise and a sideways deviation. SetOn, SetOff and
 * SetDeviation merely set targets that Refresh eases toward, while the orb object switches at
 * once.
 */
#include "duel/blasts/wave/view/PlayWaveSparksWidget.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "duel/blasts/wave/view/PlayWaveSparksOrbWidget.h"
#include "duel/scene/parameters/blasts/BlastWaveParameters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View {

namespace {
constexpr float WAVE_SPARKS_STROKE_ON = 0.01f;
constexpr int WAVE_SPARKS_POINTS_PER_UNIT = 15;
}  // namespace

// Leaves quietly when there is no glow renderer or it has no material, so callers need not test
// for either.
void PlayWaveSparksOrbWidget::SetGlowing(bool isGlowing, const Root::Parameters::Blasts::BlastWaveParameters& parameters) {
    auto* glow = _glow.Get();
    if (!glow) return;
    if (auto material = glow->GetMaterial())
        material->SetColor(COLOR, isGlowing ? parameters.Level3OrbHoveredColor : parameters.Level3OrbDefaultColor);
}

PlayWaveSparksWidget::~PlayWaveSparksWidget() = default;

// Start reads these parts once to build the lines, so a later call moves the ends but adds no
// line.
void PlayWaveSparksWidget::SetParts(Platform::Transform& start, Platform::Transform& end, PlayWaveSparksOrbWidget& orb, Settings settings) {
    _startTransform = start;
    _endTransform = end;
    _orb = orb;
    _settings = std::move(settings);
}

// Only whole units count: ends 2.7 apart give 15 * 2 = 30 points, while missing ends or ends less
// than one unit apart give 0.
int PlayWaveSparksWidget::VertexCount() const {
    if (!_startTransform || !_endTransform) return 0;
    const float distance = (_endTransform->Position() - _startTransform->Position()).Magnitude();
    return WAVE_SPARKS_POINTS_PER_UNIT * static_cast<int>(std::floor(distance));
}

void PlayWaveSparksWidget::Start() {
    _vertexCountPerSpark = VertexCount();
    const size_t materials = _settings.Materials.size();
    for (int i = 0; i < _settings.SparkCount; ++i) {
        auto& object = Platform::GameObject::Create("spark_" + std::to_string(i), GetTransform());
        auto& line = object.AddComponent<Platform::LineRenderer>();
        // Materials repeat in order: with two of them, sparks 0 to 4 get 0, 1, 0, 1, 0.
        if (materials > 0) line.SetSharedMaterial(_settings.Materials[static_cast<size_t>(i) % materials]);
        line.WidthMultiplier = _strokeWidth;
        line.SetPositionCount(_vertexCountPerSpark);
        // Lays out a straight line first. Dividing by count - 1 puts the last point exactly on the
        // end, and the test for more than one point keeps that divisor above zero.
        if (_startTransform && _endTransform && _vertexCountPerSpark > 1) {
            const Platform::Vector3 from = _startTransform->Position();
            const Platform::Vector3 to = _endTransform->Position();
            for (int j = 0; j < _vertexCountPerSpark; ++j)
                line.SetPosition(j, from + (to - from) * (static_cast<float>(j) / static_cast<float>(_vertexCountPerSpark - 1)));
        }
        _sparkLineRenderers.emplace_back(&line);
    }
    auto* orb = _orb.Get();
    if (!orb || !_startTransform || !_endTransform) return;
    const Platform::Vector3 localStart = _startTransform->LocalPosition();
    const Platform::Vector3 localEnd = _endTransform->LocalPosition();
    Platform::Vector3 middle{(localStart.x + localEnd.x) * 0.5f, 0.0f, (localStart.z + localEnd.z) * 0.5f};
    // The midpoint's direction from the world origin gives the push. A midpoint of (3, 0, 4) has
    // length 5, so OrbDistance 1 adds (0.6, 0, 0.8); a midpoint at the origin has no direction and
    // is left alone.
    const Platform::Vector3 worldMiddle = (_startTransform->Position() + _endTransform->Position()) * 0.5f;
    // Pushed outward, away from the board's centre.
    if (worldMiddle.Magnitude() > 0.00001f) middle = middle + worldMiddle.Normalized() * _settings.OrbDistance;
    // Keeps the orb's own height, dropping any vertical part of the push.
    middle.y = orb->GetTransform().LocalPosition().y;
    orb->GetTransform().SetLocalPosition(middle);
}

void PlayWaveSparksWidget::SetOn() {
    _targetStrokeWidth = WAVE_SPARKS_STROKE_ON;
    if (auto* orb = _orb.Get()) orb->GetGameObject().SetActive(true);
}

void PlayWaveSparksWidget::SetOff() {
    _targetStrokeWidth = 0.0f;
    if (auto* orb = _orb.Get()) orb->GetGameObject().SetActive(false);
}

void PlayWaveSparksWidget::SetOrbGlowing(bool isGlowing, const Root::Parameters::Blasts::BlastWaveParameters& parameters) {
    if (auto* orb = _orb.Get()) orb->SetGlowing(isGlowing, parameters);
}

void PlayWaveSparksWidget::Update() {
    Refresh(static_cast<float>(Platform::Time::DeltaTime()), static_cast<float>(Platform::Time::TimeSinceStart()));
}

// Without both ends the lines keep their last shape, though the deviation has already eased by
// then.
void PlayWaveSparksWidget::Refresh(float deltaTime, float time) {
    // The modulo below divides by this size, so the list must never be empty.
    if (WidthMultiplicatorDistribution.empty()) WidthMultiplicatorDistribution = {1.0f};
    // Closes a share of the gap that grows with the frame time: 0.02 s covers 0.3 of it. The clamp
    // stops a long frame from overshooting.
    _deviationDirection = _deviationDirection + (_targetDeviationDirection - _deviationDirection) * std::clamp(15.0f * deltaTime, 0.0f, 1.0f);
    if (!_startTransform || !_endTransform) return;
    _startPosition = _startTransform->Position();
    _endPosition = _endTransform->Position();
    _vertexCountPerSpark = VertexCount();
    const int count = _vertexCountPerSpark;
    // There is one step fewer than there are points: 30 points take 29 steps, so the last one
    // reaches the end.
    _interpolationStep = count > 1 ? (_endPosition - _startPosition) / static_cast<float>(count - 1) : Platform::Vector3();
    const float step = _interpolationStep.Magnitude();
    const Platform::Vector3 up = GetTransform().Up();
    // Added to each noise coordinate, so the pattern travels along the line as time passes.
    const float roll = time * _settings.RoolSpeed;
    _points.resize(static_cast<size_t>(std::max(count, 0)));
    for (size_t k = 0; k < _sparkLineRenderers.size(); ++k) {
        auto* line = _sparkLineRenderers[k].Get();
        if (!line) continue;
        _strokeWidth += (_targetStrokeWidth - _strokeWidth) * std::clamp(10.0f * deltaTime, 0.0f, 1.0f);
        line->WidthMultiplier = _strokeWidth * WidthMultiplicatorDistribution[k % WidthMultiplicatorDistribution.size()];
        line->WidthCurve = Profile;
        const float fk = static_cast<float>(k);
        // Wide, unequal spacing makes each line sample its own stretch of noise, so the sparks
        // don't move in unison.
        const float seedA = fk * 58.489f;
        const float seedB = fk * 54257.414f;
        const float seedC = fk * 547.4179f;
        for (int j = 0; j < count; ++j) {
            const float t = static_cast<float>(j);
            // step * t is the length covered so far, which ties the ripple to distance and not to
            // the number of points. The 1.25 and 2.78 factors below add finer layers.
            const float a = Platform::Mathf::PerlinNoise(seedA + step * t + roll, 0.0f);
            const float b = Platform::Mathf::PerlinNoise(seedB + roll + step * t * 1.25f, 0.0f);
            const float c = Platform::Mathf::PerlinNoise(seedC + roll + step * t * 2.78f, 0.0f);
            // A product stays small unless all three layers are high: 0.5 each leaves 0.125 of
            // AmplitudeY.
            const float n = a * b * c * _settings.AmplitudeY;
            const float u = t / static_cast<float>(count);
            // Width scales both the noise and the deviation, so wherever that curve is 0 the point
            // stays on the straight line.
            _points[static_cast<size_t>(j)] =
                _startPosition + _interpolationStep * t + (up * n + _deviationDirection * _settings.Deviation.Evaluate(u)) * _settings.Width.Evaluate(u);
        }
        line->SetPositions(_points);
    }
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View
