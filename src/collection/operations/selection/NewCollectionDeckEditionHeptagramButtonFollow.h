#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/math/Vector2.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class RectTransform;
}
namespace VMR::Core::Scenes::Common::Swipe {
class SwipeAnchor;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View {

// Keeps a button above a sliding panel while the panel is swiped: the button rests until the panel comes
// within `distanceAboveButton` of it, then rides that far above the panel.
class NewCollectionDeckEditionHeptagramButtonFollow : public Platform::Behaviour {
public:
    NewCollectionDeckEditionHeptagramButtonFollow() = default;
    NewCollectionDeckEditionHeptagramButtonFollow(const NewCollectionDeckEditionHeptagramButtonFollow& other);
    ~NewCollectionDeckEditionHeptagramButtonFollow() override;

    void SetParts(Common::Swipe::SwipeAnchor* swipe, Platform::RectTransform* panel, Platform::RectTransform* button);

    void StartFollow();
    void StopFollow();
    void OnResize();
    Platform::Vector2 InitialButtonPosition() const { return initialButtonPosition; }

    float distanceAboveButton = 50;

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Task<> ButtonFollowAsync(Platform::CancellationToken token);
    // One frame of the follow.
    void Place();

    Platform::Handle<Common::Swipe::SwipeAnchor> _swipe;
    Platform::Handle<Platform::RectTransform> _panelRectTransform;
    Platform::Handle<Platform::RectTransform> buttonRectTransform;
    Platform::Vector2 initialButtonPosition;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    Platform::CompositeDisposable _life;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View
