/*
 * Declares the component that holds the capture marks by cell and animates their shared height.
 * Owners give it its parts, call Create once per cell, and then pass capture sets to
 * SetCapturables. Widgets are held through handles, so the map can outlast a destroyed widget and
 * readers must test what they get.
 */
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "duel/scene/grid/Coordinates.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Transform;
}
namespace VMR::Core::Scenes::Main::Play::Root::Supplement::Models {
class PlayCaptureConditionsModel;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Captures::View {

class PlayBoardCapturePreviewWidget;

// One capture mark per board cell, and the bobbing of the layer of marks while any is shown.
class PlayBoardCapturesPreviewController : public Platform::Behaviour {
public:
    using Coordinates = Play::Utils::Grid::Coordinates;
    // Wait between a change of marks and the decision to start or stop bobbing.
    static constexpr float BOBBING_CHECK_DELAY = 0.05f;

    PlayBoardCapturesPreviewController() = default;
    PlayBoardCapturesPreviewController(const PlayBoardCapturesPreviewController&) = delete;
    ~PlayBoardCapturesPreviewController() override;

    void SetParts(Platform::Transform& container, PlayBoardCapturePreviewWidget& widgetTemplate, Platform::AnimationCurve altitude,
                  Platform::AnimationCurve easing, float duration);

    void Create(const Coordinates& coordinates, const Platform::Vector3& position);
    // None hides every mark.
    void SetCapturables(const std::shared_ptr<const Root::Supplement::Models::PlayCaptureConditionsModel>& captures);
    // Absent for a cell without a widget.
    PlayBoardCapturePreviewWidget* Widget(const Coordinates& coordinates) const;
    // Reads the state of the cancellation source and not the task, so it turns false as soon as
    // the bobbing is cancelled.
    bool IsBobbing() const { return _animationToken != nullptr && !_animationToken->IsCancellationRequested(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Task<> CheckBobbingAsync(Platform::CancellationToken token);
    Platform::Task<> BobAsync(Platform::CancellationToken token);
    void SetHeight(float height);

    Platform::Handle<Platform::Transform> _container;
    Platform::Handle<PlayBoardCapturePreviewWidget> _template;
    Platform::AnimationCurve _altitude;
    Platform::AnimationCurve _easing;
    // Length of one bobbing cycle, measured against the summed frame times.
    float _duration = 1.0f;
    // Filled by Create alone; SetCapturables does nothing while it is empty.
    std::map<Coordinates, Platform::Handle<PlayBoardCapturePreviewWidget>> _widgets;
    // The last bobbing loop started, kept so that CheckBobbingAsync can tell whether one is still
    // running.
    Platform::Task<> _task;
    std::unique_ptr<Platform::CancellationTokenSource> _animationToken;
    // Belongs to the wait in CheckBobbingAsync and is renewed whenever a mark flips.
    std::unique_ptr<Platform::CancellationTokenSource> _delayToken;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Captures::View
