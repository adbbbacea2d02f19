/*
 * Passes a timeline's signal keys on through the holder's own subject: the subscription lives from
 * enable to disable, while the subject lasts until destruction completes it.
 */
#include "inventory/opening/AnimationEventHolder.h"

#include "platform/render/PlayableDirector.h"

namespace VMR::Core::Scenes::Transition::BoosterAnimation::Scene {

void AnimationEventHolder::RemapReferences(const Platform::ReferenceMap& map) { map.Remap(_source); }

void AnimationEventHolder::OnEnable() {
    // Dropped first, so a repeated enable cannot leave two subscriptions delivering each key
    // twice.
    _listening.Dispose();
    if (Platform::PlayableDirector* director = _source.Get())
        _listening = director->SignalRx().Subscribe([this](const std::string& key) { OnAnimationEvent(key); });
}

void AnimationEventHolder::OnDisable() { _listening.Dispose(); }

void AnimationEventHolder::OnDestroy() {
    _listening.Dispose();
    _animationEvent.OnCompleted();
}

}  // namespace VMR::Core::Scenes::Transition::BoosterAnimation::Scene
