/*
 * Lays out the fan of hand cards and holds its scroll position. Tick filters the widgets, asks
 * Move for the target pose of each rank and eases the transforms toward it. Swipe turns a pointer
 * drag into a change of progress, and SetProgress limits it with the card count that the last Tick
 * stored.
 */
#include "duel/board/world/hand/PlayHandBehaviour.h"

#include <algorithm>

#include "duel/board/world/hand/PlayHandWidget.h"
#include "duel/scene/parameters/PlayHandParameters.h"
#include "platform/engine/Transform.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "systems/device/PlatformSystem.h"
#include "utils/extensions/AnimationCurveExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Hand::View {

PlayHandBehaviour::PlayHandBehaviour() = default;
// The copy keeps the injected pointers and the scroll position. The count, camera and widget list
// start empty, and the next Tick or Swipe fills them again.
PlayHandBehaviour::PlayHandBehaviour(const PlayHandBehaviour& other)
    : Platform::Behaviour(other), _parameters(other._parameters), _platform(other._platform), _progress(other._progress) {}
PlayHandBehaviour::~PlayHandBehaviour() = default;

void PlayHandBehaviour::Construct(Root::Parameters::PlayHandParameters& parameters, Systems::Device::PlatformSystem& platform) {
    _parameters = &parameters;
    _platform = &platform;
}

void PlayHandBehaviour::Tick(const std::vector<Platform::Handle<PlayHandWidget>>& widgets, std::optional<int> emphasizedIndex) {
    if (widgets.empty() || !_parameters) return;
    // Holds raw pointers that are good only for this call, so the list is rebuilt each time.
    _actives.clear();
    for (const auto& widget : widgets)
        if (widget && !widget->IsExcluded) _actives.push_back(widget.Get());
    const int count = static_cast<int>(_actives.size());
    _count = count;
    const Widths widths(1.0f, count, _parameters->HandSpacing);
    // Each frame covers a share of the remaining distance: strength 10 at 0.016 s gives 0.16, so
    // cards move fast at first and slow down near their place.
    const float factor = _parameters->HandSwipeLerpStrength * static_cast<float>(Platform::Time::DeltaTime());
    for (int i = 0; i < count; ++i) {
        PlayHandWidget& widget = *_actives[static_cast<size_t>(i)];
        const bool isEmphasized = emphasizedIndex && *emphasizedIndex == i;
        const auto target = Move(i, count, isEmphasized, widget.IsHovered(), widths);
        auto& transform = widget.GetTransform();
        Helpers::TransformState::Lerp(Helpers::TransformState(transform, true, true), target, factor).ApplyTo(transform, true, true);
    }
}

Helpers::TransformState PlayHandBehaviour::Move(int index, int count, bool isEmphasized, bool isHovered, const Widths& widths) const {
    const auto& params = *_parameters;
    const float half = widths.CardHalf;
    const float total = widths.TotalWidth;
    const float width = widths.CardWidth;
    float t = 0.5f;
    float progress = 0.5f;
    // A single card skips the division by count - 1 and ignores the scroll position, which puts it
    // at x = 0.
    if (count > 1) {
        t = static_cast<float>(index) / static_cast<float>(count - 1);
        progress = _progress;
    }
    // Five cards of width 1 without spacing have a total of 5. At progress 0.5 the ranks run from
    // -4.5 + 2.5 = -2 to -0.5 + 2.5 = 2, centred; at progress 1 they run from -4.5 to -0.5.
    float x = Platform::Mathf::Lerp(half - total, -half, Platform::Mathf::Clamp01(t)) + total * (1.0f - progress);
    const float range = (total - half) - (half - total);
    // Place of the card within all the scroll can reach, 0 at the left end and 1 at the right. In
    // the five-card case x = -2 gives 2.5 / 9 = 0.28, and x = 0 gives 0.5.
    const float p = range != 0.0f ? (x - (half - total)) / range : 0.5f;
    const float s = Platform::Mathf::Clamp01(Core::Utils::Extensions::AnimationCurveExtensions::Symetrize(params.HandScaleDistribution, p));
    float size = params.HandScaleMin + s * (width - params.HandScaleMin);
    // Shifts shrunken cards toward the centre to close the gaps their smaller size leaves. With p
    // = 0.25, s = 0.5, total 5, minimum scale 0.6 and compensation 1, the shift is 0.5 * 0.5 * 0.9
    // = 0.225 to the right.
    if (params.HandCompensation > 0.0f)
        x += (1.0f - s) * (1.0f - 2.0f * Platform::Mathf::Clamp01(p)) * ((total - half) * 0.5f * (width - params.HandScaleMin)) *
             params.HandCompensation;
    Platform::Quaternion rotation = Platform::Quaternion::Identity();
    // Tilts from +HandRotation at the left end to -HandRotation at the right, level in the middle:
    // with 10 and p = 0.25 the angle is 5 degrees.
    if (params.HandRotation > 0.0f)
        rotation = Platform::Quaternion::AngleAxis(params.HandRotation - 2.0f * params.HandRotation * Platform::Mathf::Clamp01(p),
                                                   Platform::Vector3::Forward());
    float y = Platform::Mathf::Lerp(params.HandAltitudeTall, params.HandAltitudeWide,
                                    Platform::Mathf::Clamp01(_platform ? _platform->MiddleNormalized() : 0.0f));
    float z = 0.0f;
    if (isHovered) {
        z = -params.HandHoverDepth;
        size += params.HandHoverScaleGain;
    }
    // Adds to the hover offset, so a card that is both hovered and emphasized comes forward by the
    // two depths together.
    if (isEmphasized) {
        z -= params.HandEmphasizeDepth;
        y += params.HandEmphasizeAltitude;
    }
    return {{x, y, z}, rotation, Platform::Vector3::One() * size};
}

void PlayHandBehaviour::Swipe(const ::VMR::Core::UI::DragEvent& drag) {
    if (!_parameters) return;
    if (!_cam) _cam = Platform::Camera::Main();
    if (!_cam) return;
    Platform::RaycastHit previous;
    Platform::RaycastHit current;
    // Casts one ray where the pointer was before this step and one where it is now, so the drag is
    // measured in world units. If either ray hits nothing, the step is dropped.
    const Platform::Vector2 from = drag.Position - drag.Step;
    if (!Platform::Physics::Raycast(_cam->ScreenPointToRay({from.x, from.y, 0.0f}), previous)) return;
    if (!Platform::Physics::Raycast(_cam->ScreenPointToRay({drag.Position.x, drag.Position.y, 0.0f}), current)) return;
    const float dx = current.point.x - previous.point.x;
    // Dragging right lowers the progress, which moves the cards right, because Move adds total *
    // (1 - progress).
    SetProgress(_progress - dx * static_cast<float>(Platform::Time::DeltaTime()) * _parameters->HandSwipeFactor);
}

void PlayHandBehaviour::SetProgress(float progress) {
    // The cap of 0.5 keeps the lower bound from passing the upper one, which std::clamp requires.
    // A margin setting of 1 with 5 cards allows 0.2 to 0.8; with 1 card only 0.5 is left.
    const float margin = _count < 1 || !_parameters ? 0.0f : std::min(0.5f, _parameters->HandMargin / static_cast<float>(_count));
    _progress = std::clamp(progress, margin, 1.0f - margin);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Hand::View
