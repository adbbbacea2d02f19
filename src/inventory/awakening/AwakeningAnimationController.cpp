/*
 * Forwards clicks on the skip button to a subject; the listener is attached once in Awake, so the
 * parts have to be set before then.
 */
#include "inventory/awakening/AwakeningAnimationController.h"

#include "platform/ui/Button.h"

namespace VMR::Core::Scenes::Transition::AwakeningAnimations {

void AwakeningAnimationController::Awake() {
    if (auto* button = _parts.SkipBtn.Get()) button->OnClick().AddListener([this] { _skipEvent.OnNext(Platform::Unit{}); });
}

void AwakeningAnimationController::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(_parts.SkipBtn); }

}  // namespace VMR::Core::Scenes::Transition::AwakeningAnimations
