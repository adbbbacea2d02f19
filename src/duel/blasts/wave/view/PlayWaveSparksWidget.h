/*
 * Declares the spark bundle as a behaviour that is configured once and then steered by setters.
 * The setters store targets, and the private current values follow them frame by frame in Refresh.
 * The ends, the orb and the lines are held through handles, which the code tests before use.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"

namespace VMR::Platform {
class LineRenderer;
class Material;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {
struct BlastWaveParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View {

class PlayWaveSparksOrbWidget;

// A bundle of crackling lines between two ends, bent sideways toward where the wave would push.
class PlayWaveSparksWidget : public Platform::Behaviour {
public:
    // Look of the bundle, fixed by SetParts. Both curves are sampled from 0 at the start to just
    // under 1 at the end.
    struct Settings {
        std::vector<std::shared_ptr<Platform::Material>> Materials;
        // Read in Start only; it decides how many line renderers exist.
        int SparkCount = 3;
        Platform::AnimationCurve Width;
        Platform::AnimationCurve Deviation;
        float RoolSpeed = 1.0f;
        float AmplitudeY = 1.0f;
        float OrbDistance = 0.0f;
    };

    PlayWaveSparksWidget() = default;
    PlayWaveSparksWidget(const PlayWaveSparksWidget&) = delete;
    ~PlayWaveSparksWidget() override;

    void SetParts(Platform::Transform& start, Platform::Transform& end, PlayWaveSparksOrbWidget& orb, Settings settings);

    void SetOn();
    void SetOff();
    // Takes effect gradually, as Refresh eases the current deviation toward it.
    void SetDeviation(Platform::Vector3 deviation) { _targetDeviationDirection = deviation; }
    void SetOrbGlowing(bool isGlowing, const Root::Parameters::Blasts::BlastWaveParameters& parameters);

    // Copied to every line on each Refresh, so it can change while the sparks run.
    Platform::AnimationCurve Profile;
    // Per-line factors on the stroke width, reused in turn when there are more lines than entries.
    // Refresh fills an empty list with a single 1.
    std::vector<float> WidthMultiplicatorDistribution;

    // One frame of the lines, as Update runs it.
    void Refresh(float deltaTime, float time);
    const std::vector<Platform::Handle<Platform::LineRenderer>>& Lines() const { return _sparkLineRenderers; }
    PlayWaveSparksOrbWidget* GetOrb() const { return _orb.Get(); }
    Platform::Vector3 GetTargetDeviation() const { return _targetDeviationDirection; }
    float GetStrokeWidth() const { return _strokeWidth; }

protected:
    void Start() override;
    void Update() override;

private:
    int VertexCount() const;

    Platform::Handle<Platform::Transform> _startTransform, _endTransform;
    Settings _settings;
    Platform::Handle<PlayWaveSparksOrbWidget> _orb;
    // The first is the eased value being drawn, the second the goal set from outside.
    Platform::Vector3 _deviationDirection, _targetDeviationDirection;
    int _vertexCountPerSpark = 0;
    std::vector<Platform::Handle<Platform::LineRenderer>> _sparkLineRenderers;
    Platform::Vector3 _startPosition, _endPosition, _interpolationStep;
    float _targetStrokeWidth = 0.0f;
    float _strokeWidth = 0.0f;
    // Scratch buffer that the lines share in turn, kept between frames to spare allocations.
    std::vector<Platform::Vector3> _points;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View
