#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"

namespace VMR::Platform {
class PlayableDirector;
}

namespace VMR::Core::Scenes::Transition::BoosterAnimation::Scene {

// Turns animation events into a stream of text keys. The timeline whose signals it carries is set with
// the scene; it listens while its object is active.
class AnimationEventHolder : public Platform::MonoBehaviour {
public:
    AnimationEventHolder() = default;
    // A copy listens to the same timeline (or its copy), with subscribers of its own.
    AnimationEventHolder(const AnimationEventHolder& other) : Platform::MonoBehaviour(other), _source(other._source) {}

    void SetSource(Platform::PlayableDirector* director) { _source = director; }
    void OnAnimationEvent(const std::string& key) { _animationEvent.OnNext(key); }
    Platform::Observable<std::string> AnimationEvent() const { return _animationEvent.AsObservable(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Handle<Platform::PlayableDirector> _source;
    Platform::Disposable _listening;
    Platform::Subject<std::string> _animationEvent;
};

}  // namespace VMR::Core::Scenes::Transition::BoosterAnimation::Scene
