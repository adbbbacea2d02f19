#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/math/Vector2.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/ui/EventHandlers.h"

namespace VMR::Core::UI {

// The pointer component: republishes the screen position of every left-button click on its object. The
// stream completes when the object goes.
class Clickable : public Platform::Behaviour, public Platform::IPointerClickHandler {
public:
    Clickable() = default;
    // A copy gets a stream of its own: subscribers of the original stay with the original.
    Clickable(const Clickable& other) : Platform::Behaviour(other), Platform::IPointerClickHandler(other) {}

    Platform::Observable<Platform::Vector2> ObservablePositionedClickEvent() const { return _clicks->AsObservable(); }

    void OnPointerClick(Platform::PointerEventData& eventData) override;

protected:
    void OnDestroy() override { _clicks->OnCompleted(); }

private:
    std::unique_ptr<Platform::Subject<Platform::Vector2>> _clicks = std::make_unique<Platform::Subject<Platform::Vector2>>();
};

}  // namespace VMR::Core::UI
