/*
 * Offers the clicks of a button, supplied from outside, as an observable.
 */
#pragma once

#include "platform/engine/Engine.h"
#include "platform/rx/Subject.h"

namespace VMR::Platform {
class Button;
}

namespace VMR::Core::Scenes::Transition::AwakeningAnimations {

// The reveal's skip button and its click stream.
class AwakeningAnimationController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Button> SkipBtn;
    };
    // To be called before Awake, which looks the button up once; a button set later gets no
    // listener.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // Hands out only the observable side, so subscribers cannot emit clicks themselves.
    Platform::Observable<Platform::Unit> SkipBtnClickEvent() const { return _skipEvent.AsObservable(); }

protected:
    void Awake() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    Platform::Subject<Platform::Unit> _skipEvent;
};

}  // namespace VMR::Core::Scenes::Transition::AwakeningAnimations
