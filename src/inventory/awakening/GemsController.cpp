/*
 * Puts the gems at their start points and later moves them to their slots from a single normalized
 * time. SetGemsPositionToStart decides which gems are visible; the animation call changes
 * positions only, so it relies on the other having run first with the same count.
 */
#include "inventory/awakening/GemsController.h"

#include <algorithm>

#include "utils/Easing.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Transition::AwakeningAnimations {

using namespace Platform;

void GemsController::SetGemsPositionToStart(int gemCount) {
    for (int i = 0; i < GEM_COUNT; ++i) {
        Transform* gem = _parts.Gems[static_cast<size_t>(i)].Get();
        if (!gem) continue;
        // The loop visits all five, so gems shown for an earlier, higher count are hidden again.
        gem->GetGameObject().SetActive(i < gemCount);
        if (Transform* start = _parts.StartSlots[static_cast<size_t>(i)].Get()) gem->SetPosition(start->Position());
    }
}

void GemsController::SetGemsAnimationNormalizedTime(float normalizedTime, int gemCount) {
    const int count = std::min(gemCount, GEM_COUNT);
    if (count <= 0) return;
    // Four gems give windows of 0.25; the return above keeps a count of 0 out of the division.
    const float window = 1.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        Transform* gem = _parts.Gems[static_cast<size_t>(i)].Get();
        Transform* start = _parts.StartSlots[static_cast<size_t>(i)].Get();
        Transform* slot = _parts.Slots[static_cast<size_t>(i)].Get();
        if (!gem || !start || !slot) continue;
        const float local = Utils::Interpolation::OffsetTime(normalizedTime, 1.0f, window, count, i);
        // The clamp keeps the gem between its start point and its slot.
        const float eased = std::clamp(Utils::Easing::EaseInQuad(local), 0.0f, 1.0f);
        gem->SetPosition(Vector3::Lerp(start->Position(), slot->Position(), eased));
    }
}

void GemsController::RemapReferences(const ReferenceMap& map) {
    for (size_t i = 0; i < GEM_COUNT; ++i) map.RemapAll(_parts.Gems[i], _parts.Slots[i], _parts.StartSlots[i]);
}

}  // namespace VMR::Core::Scenes::Transition::AwakeningAnimations
