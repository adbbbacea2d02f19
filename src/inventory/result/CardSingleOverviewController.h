#pragma once

#include "platform/engine/Engine.h"
#include "platform/rx/Subject.h"

namespace VMR::Platform {
class Button;
class CanvasGroup;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::CardSingleOverview {

// The enlarged card's view: the fading group, the container the card copy moves into, and the quit button.
class CardSingleOverviewController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::CanvasGroup> CanvasGroup;
        Platform::Handle<Platform::Transform> DisplayerContainer;
        Platform::Handle<Platform::Button> QuitBtn;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    Platform::CanvasGroup* CanvasGroup() const { return _parts.CanvasGroup.Get(); }
    Platform::Transform* DisplayerContainer() const { return _parts.DisplayerContainer.Get(); }
    Platform::Observable<Platform::Unit> QuitBtnClickEvent() const { return _quitEvent.AsObservable(); }

protected:
    void Awake() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    Platform::Subject<Platform::Unit> _quitEvent;
};

}  // namespace VMR::Core::Scenes::Transition::CardSingleOverview
